/// What every header needs: the export mark, result codes and interface identifiers.
#pragma once

#include <cstdint>
#include <string_view>

#define ZUK_EXPORT __attribute__((visibility("default")))

/// Negative codes are failures. `S_FALSE` is neither success nor failure: it means "no" or "nothing there", and
/// outputs are often left unwritten with it.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr auto E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr auto E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

/// True for `S_FALSE` too.
constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

/// The 128-bit identifier of an interface or a class. The default value is the null identifier.
struct GUID
{
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// Reads the hexadecimal digits of a text such as "{AB6295EA-8B78-11D3-9EE1-00508B1306C4}".
    static constexpr GUID FromText(std::string_view text)
    {
        GUID id;
        for (const char character : text)
        {
            const std::size_t digit = std::string_view("0123456789ABCDEF").find(character);
            if (digit != std::string_view::npos)
                id = {id.high << 4 | id.low >> 60, id.low << 4 | digit};
        }
        return id;
    }

    /// The identifier of a type that was given none: two independent hashes of its name.
    static constexpr GUID FromName(std::string_view name)
    {
        GUID id{0xCBF29CE484222325, 0x9E3779B97F4A7C15};
        for (const char character : name)
        {
            const auto byte = static_cast<unsigned char>(character);
            id = {(id.high ^ byte) * 0x100000001B3, (id.low ^ id.low >> 29 ^ byte) * 0xBF58476D1CE4E5B9};
        }
        return id;
    }

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;
