#pragma once
// Saved integers are signed 32-bit. Counters add with two's-complement wrap-around, as the
// store's integers do, so a save edited up to the limit cannot overflow a signed int.
inline int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
