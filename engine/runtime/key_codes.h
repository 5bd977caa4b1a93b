// The engine's key codes: the numbers the platform's key table produces and
// every consumer compares against, so no one keeps a private copy of them.
// Mouse buttons share the table with the keys, as the input state does.
#pragma once

namespace TAV {

inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 4;

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyCtrl = 17;
inline constexpr int kKeyCapsLock = 20;  // mirrors Shift so the layout yields capitals
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyArrowLeft = 37;
inline constexpr int kKeyArrowUp = 38;
inline constexpr int kKeyArrowRight = 39;
inline constexpr int kKeyArrowDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyDigit0 = '0';  // the digit row: '0' .. '9'
inline constexpr int kKeyDigit9 = '9';
inline constexpr int kKeyLetterA = 'A';  // letters: their upper-case character
inline constexpr int kKeyLetterZ = 'Z';
inline constexpr int kKeyF1 = 112;  // F1 .. F12 follow one another
inline constexpr int kFunctionKeyCount = 12;
inline constexpr int kKeyF11 = kKeyF1 + 10;  // fullscreen on and off (Alt+Enter too)

// The code of a letter key, from its upper-case letter.
constexpr int letterKey(char upperCase) {
    return kKeyLetterA + (upperCase - 'A');
}

}  // namespace TAV
