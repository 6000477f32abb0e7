/*
 * Translates between character codes and the entity references used in stored files, and between
 * Windows-1252 positions and Unicode. One constant table feeds both entity maps, so whatever is
 * written from it can be read back. A second table adds spellings to the reading direction alone.
 * The Windows-1252 functions share a 32-entry array, indexed directly one way and searched the
 * other.
 */
#include "corekit/data/BEntityTables.h"

namespace {
// The text includes the ampersand and the semicolon, so lookups must pass the whole reference. It
// points to a string literal, which lasts as long as the program; the maps' string views rely on
// that, as they copy no characters.
struct Entity {
    int code;
    const wchar_t* text;
};

// The HTML 4.01 references plus the apostrophe. A few names differ from HTML on purpose:
// files already written use them, so both directions must keep them as they are.
constexpr Entity kEntities[] = {
    {34, L"&quot;"}, {38, L"&amp;"}, {39, L"&#39;"}, {60, L"&lt;"}, {62, L"&gt;"},
    {160, L"&nbsp;"}, {161, L"&iexcl;"}, {162, L"&cent;"}, {163, L"&pound;"}, {164, L"&curren;"},
    {165, L"&yen;"}, {166, L"&brvbar;"}, {167, L"&sect;"}, {168, L"&uml;"}, {169, L"&copy;"},
    {170, L"&ordf;"}, {171, L"&laquo;"}, {172, L"&not;"}, {173, L"&shy;"}, {174, L"&reg;"},
    {175, L"&macr;"}, {176, L"&deg;"}, {177, L"&plusmn;"}, {178, L"&sup2;"}, {179, L"&sup3;"},
    {180, L"&acute;"}, {181, L"&micro;"}, {182, L"&para;"}, {183, L"&middot;"}, {184, L"&cedil;"},
    {185, L"&sup1;"}, {186, L"&ordm;"}, {187, L"&rquo;"}, {188, L"&frac14;"}, {189, L"&frac12;"},
    {190, L"&frac34;"}, {191, L"&iquest;"}, {192, L"&Agrave;"}, {193, L"&Aacute;"}, {194, L"&Acirc;"},
    {195, L"&Atilde;"}, {196, L"&Auml;"}, {197, L"&Aring;"}, {198, L"&AElig;"}, {199, L"&Ccedil;"},
    {200, L"&Egrave;"}, {201, L"&Eacute;"}, {202, L"&Ecirc;"}, {203, L"&Euml;"}, {204, L"&Igrave;"},
    {205, L"&Iacute;"}, {206, L"&Icirc;"}, {207, L"&luml;"}, {208, L"&ETH;"}, {209, L"&Ntilde;"},
    {210, L"&Ograve;"}, {211, L"&Oacute;"}, {212, L"&Ocirc;"}, {213, L"&Otilde;"}, {214, L"&Ouml;"},
    {215, L"&times;"}, {216, L"&Oslash;"}, {217, L"&Ugrave;"}, {218, L"&Uacute;"}, {219, L"&Ucirc;"},
    {220, L"&Uuml;"}, {221, L"&Yacute;"}, {222, L"&THORN;"}, {223, L"&szlig;"}, {224, L"&agrave;"},
    {225, L"&aacute;"}, {226, L"&acirc;"}, {227, L"&atilde;"}, {228, L"&auml;"}, {229, L"&aring;"},
    {230, L"&aelig;"}, {231, L"&ccedil;"}, {232, L"&egrave;"}, {233, L"&eacute;"}, {234, L"&ecirc;"},
    {235, L"&euml;"}, {236, L"&igrave;"}, {237, L"&iacute;"}, {238, L"&icirc;"}, {239, L"&iuml;"},
    {240, L"&eth;"}, {241, L"&ntilde;"}, {242, L"&ograve;"}, {243, L"&oacute;"}, {244, L"&ocirc;"},
    {245, L"&otilde;"}, {246, L"&ouml;"}, {247, L"&divide;"}, {248, L"&oslash;"}, {249, L"&ugrave;"},
    {250, L"&uacute;"}, {251, L"&ucirc;"}, {252, L"&uuml;"}, {253, L"&yacute;"}, {254, L"&thorn;"},
    {255, L"&yuml;"},
    {338, L"&OElig;"}, {339, L"&oelig;"}, {352, L"&Scaron;"}, {353, L"&scaron;"}, {376, L"&Yuml;"},
    {402, L"&fnof;"}, {710, L"&circ;"}, {732, L"&tilde;"},
    {913, L"&Alpha;"}, {914, L"&Beta;"}, {915, L"&Gamma;"}, {916, L"&Delta;"}, {917, L"&Epsilon;"},
    {918, L"&Zeta;"}, {919, L"&Eta;"}, {920, L"&Theta;"}, {921, L"&Iota;"}, {922, L"&Kappa;"},
    {923, L"&Lambda;"}, {924, L"&Mu;"}, {925, L"&Nu;"}, {926, L"&Xi;"}, {927, L"&Omicron;"},
    {928, L"&Pi;"}, {929, L"&Rho;"}, {931, L"&Sigma;"}, {932, L"&Tau;"}, {933, L"&Upsilon;"},
    {934, L"&Phi;"}, {935, L"&Chi;"}, {936, L"&Psi;"}, {937, L"&Omega;"},
    {945, L"&alpha;"}, {946, L"&beta;"}, {947, L"&gamma;"}, {948, L"&delta;"}, {949, L"&epsilon;"},
    {950, L"&zeta;"}, {951, L"&eta;"}, {952, L"&theta;"}, {953, L"&iota;"}, {954, L"&kappa;"},
    {955, L"&lambda;"}, {956, L"&mu;"}, {957, L"&nu;"}, {958, L"&xi;"}, {959, L"&omicron;"},
    {960, L"&pi;"}, {961, L"&rho;"}, {962, L"&sigmaf;"}, {963, L"&sigma;"}, {964, L"&tau;"},
    {965, L"&upsilon;"}, {966, L"&phi;"}, {967, L"&chi;"}, {968, L"&psi;"}, {969, L"&omega;"},
    {977, L"&thetasym;"}, {978, L"&upsih;"}, {982, L"&piv;"},
    {8194, L"&ensp;"}, {8195, L"&emsp;"}, {8201, L"&thinsp;"}, {8204, L"&zwnj;"}, {8205, L"&zwj;"},
    {8206, L"&lrm;"}, {8207, L"&rlm;"}, {8211, L"&ndash;"}, {8212, L"&mdash;"}, {8216, L"&lsquo;"},
    {8217, L"&rsquo;"}, {8218, L"&sbquo;"}, {8220, L"&ldquo;"}, {8221, L"&rdquo;"}, {8222, L"&bdquo;"},
    {8224, L"&dagger;"}, {8225, L"&Dagger;"}, {8226, L"&bull;"}, {8230, L"&hellip;"}, {8240, L"&permil;"},
    {8242, L"&prime;"}, {8243, L"&Prime;"}, {8249, L"&lsaquo;"}, {8250, L"&rsaquo;"}, {8254, L"&oline;"},
    {8260, L"&frasl;"}, {8364, L"&euro;"},
    {8465, L"&image;"}, {8472, L"&weierp;"}, {8476, L"&real;"}, {8482, L"&trade;"}, {8501, L"&alefsym;"},
    {8592, L"&larr;"}, {8593, L"&uarr;"}, {8594, L"&rarr;"}, {8595, L"&darr;"}, {8596, L"&harr;"},
    {8629, L"&crarr;"}, {8656, L"&lArr;"}, {8657, L"&uArr;"}, {8658, L"&rArr;"}, {8659, L"&dArr;"},
    {8660, L"&hArr;"},
    {8704, L"&forall;"}, {8706, L"&part;"}, {8707, L"&exist;"}, {8709, L"&empty;"}, {8711, L"&nabla;"},
    {8712, L"&isin;"}, {8713, L"&notin;"}, {8715, L"&ni;"}, {8719, L"&prod;"}, {8721, L"&sum;"},
    {8722, L"&minus;"}, {8727, L"&lowast;"}, {8730, L"&radic;"}, {8733, L"&prop;"}, {8734, L"&infin;"},
    {8736, L"&ang;"}, {8743, L"&and;"}, {8744, L"&or;"}, {8745, L"&cap;"}, {8746, L"&cup;"},
    {8747, L"&int;"}, {8756, L"&there4;"}, {8764, L"&sim;"}, {8773, L"&cong;"}, {8776, L"&asymp;"},
    {8800, L"&ne;"}, {8801, L"&equiv;"}, {8804, L"&le;"}, {8805, L"&ge;"}, {8834, L"&sub;"},
    {8835, L"&sup;"}, {8836, L"&nsub;"}, {8838, L"&sube;"}, {8839, L"&supe;"}, {8853, L"&oplus;"},
    {8855, L"&otimes;"}, {8869, L"&perp;"}, {8901, L"&sdot;"},
    {8968, L"&lceil;"}, {8969, L"&rceil;"}, {8970, L"&lfoor;"}, {8971, L"&rfloor;"},
    {9674, L"&loz;"}, {9824, L"&spades;"}, {9827, L"&clubs;"}, {9829, L"&hearts;"}, {9830, L"&diams;"},
    {10216, L"&lang;"}, {10217, L"&rang;"},
};

// Older files spell a few names this way; they are only ever read.
constexpr Entity kReadOnlyEntities[] = {
    {204, L"&lgrave;"}, {205, L"&lacute;"}, {206, L"&lcirc;"}, {39, L"&apos;"},
};

// Windows-1252 128..159; the five undefined positions stand for themselves.
constexpr int kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace

// Gives the spelling used for writing. Code 39 yields "&#39;", never "&apos;", because the
// read-only table is left out here. A code without an entry is simply absent, so callers have to
// handle a failed find.
const BCharToTransMap& CharToTransMap() {
    // Initialising a local static runs once even when several threads arrive together, and the map
    // is const afterwards, so the returned reference can be kept.
    static const BCharToTransMap map = [] {
        BCharToTransMap built;
        for (const Entity& e : kEntities) built.emplace(e.code, e.text);
        return built;
    }();
    return map;
}

// Gives the code for a spelling. Names are case-sensitive: "&Alpha;" is 913 and "&alpha;" is 945.
const BTransToCharMap& TransToCharMap() {
    static const BTransToCharMap map = [] {
        BTransToCharMap built;
        for (const Entity& e : kEntities) built.emplace(e.text, e.code);
        // Several spellings may lead to one code: "&#39;" and "&apos;" both give 39, and
        // "&Igrave;" and "&lgrave;" both give 204. emplace would keep the first table's code if a
        // spelling stood in both, so additions here can't change how a regular name is read.
        for (const Entity& e : kReadOnlyEntities) built.emplace(e.text, e.code);
        return built;
    }();
    return map;
}

// Position 128 becomes 0x20AC and 140 becomes kCp1252[12], 0x0152. Values outside 128 to 159,
// negative ones included, come back unchanged.
int FromCp1252(int c) { return c >= 128 && c <= 159 ? kCp1252[c - 128] : c; }

int ToCp1252(int c) {
    // Codes below 256 are taken as positions already. This also covers the five undefined
    // positions, such as 0x81, which map to themselves in both directions.
    if (c < 256) return c;
    // The index found gives the position: 0x2122 is entry 25, so the result is 153. The array
    // isn't sorted, hence the linear search over its 32 entries.
    for (int i = 0; i < 32; ++i)
        if (kCp1252[i] == c) return 128 + i;
    // A character with no position comes back as it is, for example 937 for the capital omega.
    // Such a result is always above 255, so a caller can tell that it doesn't fit in one byte.
    return c;
}
