/*
 * Copies the definition of one field onto another, member by member.
 */
#include "corekit/data/BField.h"

// Members not assigned here keep the target's value, so a new member that belongs to the
// definition needs its own line.
void BField::CopyDefinitionFrom(const BField& source) {
    type = source.type;
    width = source.width;
    offset = source.offset;
    // The linked type and its id are taken together, so both describe the same source.
    linkedType = source.linkedType;
    linkedTypeId = source.linkedTypeId;
    defaultInt = source.defaultInt;
    defaultDouble = source.defaultDouble;
    defaultDate = source.defaultDate;
    defaultText = source.defaultText;
    defaultBlob = source.defaultBlob;
    linkOption = source.linkOption;
    unit = source.unit;
    storedUnit = source.storedUnit;
    unitOption = source.unitOption;
    decimalsOption = source.decimalsOption;
    decimals = source.decimals;
    unitKind = source.unitKind;
    unitsText = source.unitsText;
    unitsFromId = source.unitsFromId;
    indirectLinkId = source.indirectLinkId;
    indirectTargetId = source.indirectTargetId;
    overrideFieldId = source.overrideFieldId;
    buttonCommand = source.buttonCommand;
    buttonCommand2 = source.buttonCommand2;
    choices = source.choices;
    displayWidth = source.displayWidth;
    displayHeight = source.displayHeight;
    // The validator, getters and accessor are plain assignments too: whatever the target had is
    // replaced, even where the source has none set.
    validator = source.validator;
    intGetter = source.intGetter;
    doubleGetter = source.doubleGetter;
    doubleGetterById = source.doubleGetterById;
    stringGetter = source.stringGetter;
    stringAccessor = source.stringAccessor;
}
