#pragma once

class BData;
class BStream;
class SListColumns;

// A list as comma-separated text: a header line of the column titles, then one line per record
// of rows in order; every cell in double quotes followed by a comma, every line ended by "\n".
// A double quote inside a value is doubled. Numbers are written with '.' as decimal point
// whatever the user's setting, which is put back afterwards.
void WriteCsv(BStream& out, const BData& rows, const SListColumns& columns);
