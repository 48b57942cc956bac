// A word of named bits. It is as wide as its enumeration and keeps bits that have no name.
#pragma once

#include <type_traits>

// An enumeration becomes a set of bits by `constexpr bool IsFlagEnum(TheEnum) { return true; }`, or
// FLAG_ENUM.
#define FLAG_ENUM(Enum)               \
    constexpr bool IsFlagEnum(Enum) { \
        return true;                  \
    }

template <typename Enum>
concept FlagEnum = IsFlagEnum(Enum{});

template <FlagEnum Enum>
class Flags {
public:
    using Word = std::underlying_type_t<Enum>;

    constexpr Flags() = default;
    constexpr Flags(Enum flag) : bits_(static_cast<Word>(flag)) {}

    static constexpr Flags FromBits(unsigned bits) { return static_cast<Enum>(bits); }
    constexpr Word Bits() const { return bits_; }

    constexpr bool Any(Flags mask) const { return (bits_ & mask.bits_) != 0; }
    constexpr bool All(Flags mask) const { return (bits_ & mask.bits_) == mask.bits_; }
    constexpr bool Empty() const { return bits_ == 0; }

    constexpr void Set(Flags mask, bool on = true) { *this = on ? *this | mask : *this & ~mask; }
    constexpr void Clear(Flags mask) { Set(mask, false); }
    constexpr void Toggle(Flags mask) { bits_ ^= mask.bits_; }

    friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr Flags operator~(Flags a) { return FromBits(~unsigned{a.bits_}); }
    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Word bits_ = 0;
};

template <FlagEnum Enum>
constexpr Flags<Enum> operator|(Enum a, Enum b) {
    return Flags<Enum>(a) | Flags<Enum>(b);
}
