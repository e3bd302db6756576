#pragma once
// Texts rendered once into white-on-transparent textures (tinted when drawn), per
// (string, weight, pixel size, wrap width, alignment). Idle ones go past a budget.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

class TextTextures {
public:
    enum class HAlign { Left, Center, Right };
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // The text laid out in lines no wider than wrapWidth pixels (0: only at '\n'), each
    // line aligned inside the block; null when there is no font or nothing to draw.
    const Block* Get(const std::string& text, bool bold, int pixelSize, int wrapWidth, HAlign align);

    void BeginFrame() { ++frame_; }
    void EndFrame();
    void Clear();  // frees every block
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    // How many textures have gone so far (a pointer seen before may now be another's).
    std::uint64_t Destroyed() const { return destroyed_; }

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Block> blocks_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 8u << 20;
    long frame_ = 0;
    std::uint64_t destroyed_ = 0;
};
