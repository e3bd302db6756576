// Renders the icon SVG to square PNGs with SDL_image, the reader the game draws its art
// with, so the icon set needs no other SVG tool at build time.
//   mewdrift_icon_png ICON.svg OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUT.png SIZE\n", argv[0]);
        return 2;
    }
    int size = std::atoi(argv[3]);
    if (size < 1 || size > 4096) {
        std::fprintf(stderr, "%s: bad size %s\n", argv[0], argv[3]);
        return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) {
        std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
        return 1;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!s || s->w != size || s->h != size) {
        std::fprintf(stderr, "%s: cannot render %s at %d px: %s\n", argv[0], argv[1], size,
                     s ? "not square" : IMG_GetError());
        if (s) SDL_FreeSurface(s);
        return 1;
    }
    int rc = IMG_SavePNG(s, argv[2]) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[2], IMG_GetError());
    SDL_FreeSurface(s);
    return rc;
}
