// Typed input comes straight from the keyboard and from imported files: any text must read
// without a crash, an overrun or a non-finite result.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the field's unit and the user's decimal point.
    const int unit = data[0] % (Unit::Count + 3);
    NumberFormat& format = Corekit::Get().m_numberFormat;
    format.decimalPoint = (data[0] & 0x80) ? ',' : '.';
    format.thousandsSeparator = (data[0] & 0x80) ? '.' : ',';

    const char* bytes = reinterpret_cast<const char*>(data + 1);
    wxString text = wxString::FromUTF8(bytes, size - 1);
    if (text.empty() && size > 1) text = wxString(bytes, wxConvISO8859_1, size - 1);

    int foundUnit = 0;
    ParseNumberWithUnit(text, foundUnit);
    if (foundUnit < 0 || foundUnit >= Unit::Count) std::abort();
    EvaluateWithUnits(text, unit);
    if (!std::isfinite(EvaluateExpression(text))) std::abort();

    wxString postfix;
    if (InfixToPostfix(postfix, text) && postfix.length() > kMaxPostfixChars) std::abort();
    EvaluatePostfix(postfix);
    EvaluatePostfix(text);
    return 0;
}
