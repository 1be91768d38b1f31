/*
 * Defines the code tables: a character's code is its index in g_alphabet, and CodeOfCharacter
 * inverts that through a lookup built once on first call.
 */
#include "verse_code.h"

// Codes 12 to 15 stay empty, because a two-nibble code with lead nibble 11 would be read as 'l',
// code 11.
const char g_alphabet[80] = {
    ' ', 'e', 't', 'h', 'a', 'o', 'n', 's', 'i', 'r', 'd', 'l', 0,   0,   0,   0,
    'u', 'f', 'm', ',', 'w', 'y', 'c', 'g', 'b', 'p', 'v', '.', 'k', 'A', 'I', ':',
    ';', 'L', 'O', 'D', 'T', 'R', 'J', 'G', 'S', 'B', '?', 'H', 'M', 'E', 'j', 'W',
    'F', 'z', '\'', 'N', 'P', 'C', 'x', 'q', 'Z', 'Y', 'K', '!', 'U', ')', '(', 'V',
    '-', 'Q', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '@', '#', '+', 0,
};

const WordSymbol g_wordSymbols[kWordSymbolCount] = {
    {'+', ", "},     {'#', " for"},   {'@', " that"},  {'9', " with"},
    {'8', " shall"}, {'7', " unto"},  {'6', " and"},   {'5', " which"},
    {'4', "ing"},    {'3', " of"},    {'2', "And"},    {'1', " the"},
    {'0', " LORD"},
};

int CodeOfCharacter(unsigned char c)
{
    static const struct CodeTable {
        signed char code[256];
        CodeTable()
        {
            // Characters outside the table, and the empty holes, map to -1.
            for (signed char& entry : code)
                entry = -1;
            for (int i = 0; i < kEndCode; ++i)
                if (g_alphabet[i] != 0)
                    code[static_cast<unsigned char>(g_alphabet[i])] = static_cast<signed char>(i);
        }
    } table;
    return table.code[c];
}
