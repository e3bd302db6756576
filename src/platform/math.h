/*
 * Plain value types with component-wise arithmetic and exact float comparison; a Vec2 becomes a
 * Vec3 with z 0 by itself, while the way back needs xy().
 */
#pragma once
// Small value types of the 2D design space (units, origin at the centre, y up).
#include <cmath>

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend bool operator==(Vec3, Vec3) = default;
};

// An axis-aligned rectangle: lower-left corner and size (units or pixels, y up).
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // The edges count as inside here, but Overlaps is strict: rectangles spanning 0 to 10 and 10
    // to 20 both contain x = 10, yet do not overlap.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    friend bool operator==(Rect, Rect) = default;
};

// Colour channels 0-1, as the game sets them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color, Color) = default;
    static Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
    // "#rrggbb" or "#rrggbbaa"; anything else is opaque white.
    static Color Hex(const char* hex);
};

inline Color Color::Hex(const char* hex) {
    auto nib = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The default Color is opaque white, so a null pointer or a missing '#' gives that.
    if (!hex || hex[0] != '#') return {};
    float ch[4] = {1, 1, 1, 1};
    int n = 0;
    // Each pair of digits fills one channel, and channels not reached keep 1: "#ff8000" gives r 1,
    // g 128/255, b 0 and alpha 1. p[1] is read only when p[0] is not the terminator, so the loop
    // stays within the string.
    for (const char* p = hex + 1; p[0] && p[1] && n < 4; p += 2, ++n) {
        int hi = nib(p[0]), lo = nib(p[1]);
        // One bad digit drops the whole colour, including channels already read.
        if (hi < 0 || lo < 0) return {};
        ch[n] = (hi * 16 + lo) / 255.0f;
    }
    return {ch[0], ch[1], ch[2], ch[3]};
}
