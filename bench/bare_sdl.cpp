// The bare SDL2 programs the game is measured against: start SDL's video (or, headless,
// a software renderer over a surface), SDL_image and SDL_ttf with the game's font, draw
// one frame with a picture and a line of text, present it, and quit.
//
//   bare_sdl window FONT [SVG]     a 540 x 960 window with the renderer the game gets (the
//                                  software one when the machine has no GPU device)
//   bare_sdl offscreen FONT [SVG]  a 1080 x 1920 surface and a software renderer
//   bare_sdl idle FRAMES           a 540 x 960 window with SDL's software renderer straight
//                                  to the window surface, cleared and presented FRAMES
//                                  times at 60 Hz (events polled)
//
// FONT is the font file itself: the bare program does not even search for it. After
// presenting, it prints "first frame" (the start-up benchmark waits for that line).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// What a plain SDL game loop does with nothing to show: poll, clear, present, sleep to 60 Hz.
int Idle(int frames) {
    // Straight to the window's surface: no GL underneath (the cheapest present SDL has
    // where OpenGL draws on the CPU, and what the game itself uses there).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!r) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    const Uint64 hz = SDL_GetPerformanceFrequency(), step = hz / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    for (int i = 0; i < frames; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) i = frames;
        SDL_SetRenderDrawColor(r, 207, 232, 245, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (i == 0) {
            std::puts("first frame");
            std::fflush(stdout);
        }
        next += step;
        Uint64 now = SDL_GetPerformanceCounter();
        if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / hz));
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "idle") == 0) return Idle(std::atoi(argv[2]));
    if (argc < 3 || (std::strcmp(argv[1], "window") && std::strcmp(argv[1], "offscreen"))) {
        std::fprintf(stderr, "usage: bare_sdl window|offscreen FONT [SVG] | bare_sdl idle FRAMES\n");
        return 2;
    }
    bool window = std::strcmp(argv[1], "window") == 0;
    if (window && ::access("/dev/dri", F_OK) != 0 && ::access("/dev/nvidiactl", F_OK) != 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* win = nullptr;
    SDL_Surface* target = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
        win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // No GPU device: GL could only draw on the CPU, so the software renderer straight to
        // the window surface, as the game does; else the accelerated one.
        bool gpu = ::access("/dev/dri", F_OK) == 0 || ::access("/dev/nvidiactl", F_OK) == 0;
        if (win && gpu) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (win && !r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    } else {
        target = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
        if (target) r = SDL_CreateSoftwareRenderer(target);
    }
    if (!r) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) return std::fprintf(stderr, "%s\n", TTF_GetError()), 1;
    TTF_Font* font = TTF_OpenFont(argv[2], 48);
    if (!font) return std::fprintf(stderr, "%s\n", TTF_GetError()), 1;

    SDL_Texture* picture = nullptr;
    if (argc > 3)
        if (SDL_Surface* s = IMG_Load(argv[3])) {
            picture = SDL_CreateTextureFromSurface(r, s);
            SDL_FreeSurface(s);
        }
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, "MEWDRIFT ミュードリフト", SDL_Color{59, 47, 47, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(r, line) : nullptr;

    SDL_SetRenderDrawColor(r, 207, 232, 245, 255);
    SDL_RenderClear(r);
    if (picture) SDL_RenderCopy(r, picture, nullptr, nullptr);
    if (text) {
        SDL_Rect dst{40, 200, line->w, line->h};
        SDL_RenderCopy(r, text, nullptr, &dst);
    }
    SDL_RenderPresent(r);
    std::puts("first frame");
    std::fflush(stdout);

    if (line) SDL_FreeSurface(line);
    if (text) SDL_DestroyTexture(text);
    if (picture) SDL_DestroyTexture(picture);
    TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_DestroyRenderer(r);
    if (win) SDL_DestroyWindow(win);
    if (target) SDL_FreeSurface(target);
    SDL_Quit();
    return 0;
}
