/*
 * Turns a text into one texture holding all its lines, and keeps it for later frames. A request is
 * looked up by a key made of everything that shapes the picture; on a miss the text is broken into
 * lines, each line is rendered and placed on a common surface, and that surface becomes the
 * texture. Lookups stamp the block with the current frame number, which the end-of-frame cleanup
 * uses to drop the longest unused blocks first.
 */
#include "platform/window/text_textures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/window/fonts.h"
#include "platform/window/text_layout.h"

// The renderer must still exist here, since SDL destroys a renderer's textures along with it.
TextTextures::~TextTextures() {
    for (auto& [key, b] : blocks_)
        if (b.texture) SDL_DestroyTexture(b.texture);
}

const TextTextures::Block* TextTextures::Get(const std::string& text, bool bold, int pixelSize, int wrapWidth,
                                             HAlign align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + ':' + std::to_string(wrapWidth) + ':' + (bold ? 'b' : 'r') +
           static_cast<char>('0' + static_cast<int>(align));
    if (auto it = blocks_.find(key); it != blocks_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    // The entry is made before anything can fail, so a failure is remembered as a block without a
    // texture and is not retried until the entry is dropped. References into an unordered_map
    // survive later insertions, so the returned pointer holds until EndFrame or Clear erases the
    // block.
    Block& b = blocks_[key];
    b.lastUsed = frame_;
    TTF_Font* font = Fonts::Face(bold, pixelSize);
    if (!font) return nullptr;

    auto measure = [font](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return w;
    };
    std::vector<std::string> lines = TextLayout::Break(text, wrapWidth, measure);
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (auto& l : lines) {
        SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(font, l.c_str(), white);
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    int skip = TTF_FontLineSkip(font), lineHeight = TTF_FontHeight(font);
    // Only the last line counts at its full height: 3 lines with a skip of 20 and a height of 24
    // take 64 pixels.
    int height = static_cast<int>(lines.size() - 1) * skip + lineHeight;
    if (width > 0 && height > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, 0);
            for (size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                int x = align == HAlign::Left ? 0 : align == HAlign::Right ? width - s->w : (width - s->w) / 2;
                SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
                // Copies the glyphs' alpha as it is; blending here would mix it with the
                // transparent ground, and the texture is blended again when drawn.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, block, &dst);
            }
            b.texture = SDL_CreateTextureFromSurface(renderer_, block);
            if (b.texture) {
                SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(b.texture, SDL_ScaleModeLinear);
                b.width = width;
                b.height = height;
                bytes_ += static_cast<std::size_t>(width) * height * 4;
            }
            SDL_FreeSurface(block);
        }
    }
    for (auto* s : rendered)
        if (s) SDL_FreeSurface(s);
    return b.texture ? &b : nullptr;
}

// Blocks used in the current frame stay, even over budget. Cleaning starts above 512 blocks but
// goes on down to 256, so it does not run again at once: 600 idle blocks within budget lose 344.
void TextTextures::EndFrame() {
    // Texts that change (a typewriter, a countdown) leave a trail of idle blocks.
    if (bytes_ <= budget_ && blocks_.size() <= 512) return;
    std::vector<std::pair<long, const std::string*>> idle;
    for (auto& [key, b] : blocks_)
        if (b.lastUsed < frame_) idle.push_back({b.lastUsed, &key});
    std::sort(idle.begin(), idle.end());
    std::vector<std::string> drop;
    for (auto& [used, key] : idle) {
        if (bytes_ <= budget_ && blocks_.size() - drop.size() <= 256) break;
        Block& b = blocks_[*key];
        if (b.texture) {
            SDL_DestroyTexture(b.texture);
            ++destroyed_;
            bytes_ -= static_cast<std::size_t>(b.width) * b.height * 4;
        }
        // Erased only after the loop, because idle points at keys inside the map.
        drop.push_back(*key);
    }
    for (auto& k : drop) blocks_.erase(k);
}

// Also frees blocks of the current frame, so pointers from Get end here.
void TextTextures::Clear() {
    for (auto& [key, b] : blocks_)
        if (b.texture) {
            SDL_DestroyTexture(b.texture);
            ++destroyed_;
        }
    blocks_.clear();
    bytes_ = 0;
}
