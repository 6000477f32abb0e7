#pragma once
#include <cstdint>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BObject.h"
#include "corekit/data/FieldIds.h"

class BData;
class BSchema;
class BStream;

enum BFieldType {
    FieldNone = 0,
    FieldInt = 1,
    FieldDouble = 2,
    FieldString = 3,
    FieldDate = 4,
    FieldBlob = 5,
    FieldLink = 6,
    FieldText = 7,
};

using BFieldFlags = int;
enum : int {
    FieldWithUnits = 0x1,
    FieldEditLabels = 0x40,
    FieldChoice = 0x100,
    FieldComputed = 0x200,
    FieldAlias = 0x400,
    FieldSystem = 0x800,
    FieldBoolean = 0x1000,
    FieldHasAlias = 0x2000,
    FieldGreyExtra = 0x4000,
    FieldCustom = 0x40000,
    FieldMultiSelect = 0x200000,
    FieldPassword = 0x2000000,
    FieldStopWatch = 0x4000000,
    FieldHtml = 0x8000000,
    FieldSearch = 0x10000000,
    FieldSpacer = 0x20000000,
    FieldShowTime = 0x40000000,
};

// Bits that only the caller of BData::CreateFieldControl gives (control groups store them as
// the parameter of data items); the field's own flags above share the same int.
enum : int {
    FieldNoUnits = 0x80,
    FieldNoLabel = 0x8000,
    FieldAsButton = 0x10000,
    FieldDropArrow = 0x20000,
    FieldAlignRight = 0x80000,
    FieldCentre = 0x100000,
    FieldSpin = 0x400000,
    FieldExpand = 0x800000,
};

using BFieldIntGetter = int (*)(BData& record);
using BFieldDoubleGetter = double (*)(BData& record);
using BFieldDoubleGetterById = double (*)(BData& record, int fieldId);
using BFieldDateGetter = int64_t (*)(BData& record);  // milliseconds since 1970
using BFieldStringGetter = void (*)(BData& record, wxString& out);
using BFieldStringAccessor = void (*)(BData& record, wxString& text, int getFlag);
// Answers the status icon (7383 ok, 7384 warning, 7382 error) and sets the message resource id.
using BFieldValidator = int (*)(BData& record, int fieldId, int& messageId);
using BFieldUnitTypeGetter = int (*)(BData& record);
using BFieldUnitConverter = double (*)(BData& record, int fieldId, int fromUnit, int toUnit, double value);
using BFieldReportWriter = void (*)(BStream& out, BData& record, int fieldId);

// One field of a record type: its storage, defaults, display settings and callbacks.
class BField : public BObject {
public:
    bool IsValid() const override { return type != FieldNone; }
    // Computed, an alias, custom, indirect or reserved: no storage of its own in the record.
    bool IsVirtual() const;
    bool IsIndirect() const { return indirectLinkId != 0; }
    bool HasStorage() const { return !IsVirtual(); }
    // Copies what an alias or an indirect field takes over from its source.
    void CopyDefinitionFrom(const BField& source);

    int id = 0;
    BFieldType type = FieldNone;
    int linkedTypeId = 0;
    wxString name;
    int width = 1;
    int offset = 0;
    int unit = 0;
    int storedUnit = 0;
    int unitOption = 0;
    int decimalsOption = 0;
    int decimals = 2;
    int unitKind = 0;  // 0 plain, 256 money per unit, 512 money amount
    int indirectLinkId = 0;
    int indirectTargetId = 0;
    int overrideFieldId = 0;
    BFieldFlags flags = 0;
    // Written by a getter while the record is shown (a cached text or time), so not part of what
    // the user changed: record comparisons pass over it.
    bool writtenWhenShown = false;
    int buttonCommand = 0;
    int buttonCommand2 = 0;
    wxString defaultText;
    int defaultInt = 0;
    double defaultDouble = 0.0;
    int defaultBlobLength = 0;
    int64_t defaultDate = 0;  // seconds; 0 and -1 give the time the default is applied
    BSchema* linkedType = nullptr;
    const void* defaultBlob = nullptr;
    int linkOption = 0;
    int unitsFromId = 0;
    int aliasSourceId = 0;
    std::vector<wxString> choices;
    std::vector<wxString> altChoices;
    int displayWidth = -1;  // pixels; -1 and -1: the control's own size
    int displayHeight = -1;
    wxString unitsText;
    BFieldDoubleGetter doubleGetter = nullptr;
    BFieldDoubleGetterById doubleGetterById = nullptr;
    BFieldIntGetter intGetter = nullptr;
    BFieldDateGetter dateGetter = nullptr;
    BFieldStringGetter stringGetter = nullptr;
    BFieldStringAccessor stringAccessor = nullptr;
    BFieldReportWriter reportWriter = nullptr;
    BFieldUnitTypeGetter unitTypeGetter = nullptr;
    int fieldOption = 0;
    BFieldUnitConverter unitConverter = nullptr;
    BFieldValidator validator = nullptr;
};

inline bool IsReservedFieldId(int id) {
    return id == Fid::Id || id == Fid::Schema || id == Fid::CloudId || id == Fid::PermId || id == Fid::Extra;
}

// Every record of every type asks it of every field: kept inline.
inline bool BField::IsVirtual() const {
    return (flags & (FieldComputed | FieldAlias | FieldCustom)) || IsIndirect() || IsReservedFieldId(id);
}
