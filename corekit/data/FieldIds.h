#pragma once

// Ids fixed by the library: reserved fields of every record type, the Table type and its fields.
namespace Fid {
constexpr int Schema = 3502;
constexpr int Id = 3501;
constexpr int PermId = 3512;
constexpr int Mod = 3504;
constexpr int CloudId = 3509;
constexpr int Extra = 3514;
constexpr int Custom = 3513;
// A string field of this id, where a type defines one, gets the time of the last change as text.
constexpr int ModText = 3511;

constexpr int TableName = 3531;
constexpr int TableType = 3532;
constexpr int Dirty = 3542;
constexpr int OwnData = 3538;
constexpr int TID = 3533;
constexpr int Size = 3535;
constexpr int XName = 3539;
constexpr int AllocInc = 3537;
constexpr int Data = 3536;
constexpr int TExpanded = 3541;
constexpr int TExtra = 3543;
constexpr int TxLog = 3544;
constexpr int PermCount = 3545;
constexpr int TxCount = 3546;
constexpr int TxTable = 3547;
constexpr int TxPath = 3548;

// Resource record fields: the texts of a resource id.
constexpr int ResMenuName = 3519;
constexpr int ResName = 3520;
constexpr int ResValue = 3521;
constexpr int ResIconFile = 3523;
constexpr int ResLabel = 3524;
constexpr int ResUnits = 3525;
constexpr int ResColumnName = 3526;
constexpr int ResTip = 3527;
constexpr int ResHelpName = 3528;
constexpr int ResShortName = 3529;
}  // namespace Fid

namespace Sid {
constexpr int Table = 3530;
constexpr int Tx = 3580;
}  // namespace Sid
