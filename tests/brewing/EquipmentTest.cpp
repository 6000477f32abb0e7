/*
 * Checks the equipment profile: its declared fields, matching and template lists, computed
 * volumes, the recalculation of the boil size and the suitability for recipe types. Further tests
 * read BeerXML and older files, where the boil-off must end up as an hourly rate. A second fixture
 * writes records by several routes and reads them back, to show that this conversion never touches
 * a record the program wrote itself. Volumes are held in fluid ounces, so a default batch of 640
 * is five gallons.
 */
#include <gtest/gtest.h>

#include "ProfileTypes.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/GenericFieldIds.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace equipment_test {
namespace E = EquipmentField;
using testsupport::FieldRow;

class Equipment : public ProfileTypesTest {};

TEST_F(Equipment, FieldsAsDeclared) {
    // The columns are id, field type, name, default as text, unit, option id and flags. The rows
    // at the end without an option id repeat the volumes and the tun weight under their BeerXML
    // names.
    const std::vector<FieldRow> rows = {
        {7086, FieldText, "F_E_NAME", "New Equipment", 0, 0, 0},
        {9821, FieldInt, "F_E_TYPE", "0", 0, 0, FieldChoice},
        {9825, FieldInt, "F_E_SHOW_DETAILS", "0", 0, 0, FieldBoolean},
        {7087, FieldDouble, "F_E_TUN_VOLUME", "640", 39, 7518, FieldHasAlias},
        {7088, FieldDouble, "F_E_TUN_WEIGHT", "160", 9, 7517, FieldHasAlias},
        {8575, FieldInt, "F_E_HOURLY", "1", 0, 0, FieldBoolean},
        {7089, FieldDouble, "F_E_TUN_SPEC_HEAT", "0.3", 0, 0, 0},
        {7090, FieldDouble, "F_E_DEADSPACE", "0", 39, 7518, FieldHasAlias},
        {9297, FieldDouble, "F_E_MASH_ADDITION", "0", 39, 7518, FieldHasAlias},
        {8430, FieldInt, "F_E_ADJ_DEADSPACE", "0", 0, 0, FieldBoolean},
        {7093, FieldInt, "F_E_CALC_BOIL", "1", 0, 0, FieldBoolean},
        {7092, FieldDouble, "F_E_BOIL_SIZE", "768", 39, 7518, FieldHasAlias},
        {7095, FieldDouble, "F_E_BOIL_TIME", "60", 0, 0, 0},
        {7094, FieldDouble, "F_E_EVAP_PCT", "10", 0, 0, 0},
        {10019, FieldInt, "F_E_ACID_MODEL", "0", 0, 0, FieldChoice},
        {8580, FieldInt, "F_E_BOIL_OFF_SET", "0", 0, 0, FieldBoolean},
        {7096, FieldDouble, "F_E_BOIL_OFF_RATE", "64", 39, 7518, 0},
        {7097, FieldDouble, "F_E_TRUB_LOSS", "0", 39, 7518, FieldHasAlias},
        {7098, FieldDouble, "F_E_COOL_PCT", "4", 0, 0, 0},
        {7113, FieldDouble, "F_E_TOP_UP_KETTLE", "0", 39, 7518, FieldHasAlias},
        {7100, FieldDouble, "F_E_BATCH_SIZE", "640", 39, 7518, FieldHasAlias},
        {7101, FieldDouble, "F_E_FERM_LOSS", "0", 39, 7518, 0},
        {7091, FieldDouble, "F_E_TOP_UP_WATER", "0", 39, 7518, FieldHasAlias},
        {7103, FieldDouble, "F_E_EFFICIENCY", "72", 0, 0, 0},
        {7104, FieldDouble, "F_E_HOP_UTIL", "100", 0, 0, 0},
        {7105, FieldText, "F_E_NOTES", "", 0, 0, 0},
        {9798, FieldDouble, "F_E_ELEVATION", "0", 45, 9799, 0},
        {9325, FieldInt, "F_E_COOL_HOPS", "0", 0, 0, FieldBoolean},
        {9326, FieldInt, "F_E_COOL_MINUTES", "0", 0, 0, 0},
        {8191, FieldDouble, "F_E_EVAP_RATE", "", 0, 0, FieldComputed | FieldSystem},
        {8576, FieldDouble, "F_E_BOIL_OFF", "", 39, 7518, FieldComputed | FieldSystem},
        {7099, FieldDouble, "F_E_COOL_LOSS", "", 39, 7518, FieldComputed | FieldSystem},
        {7102, FieldDouble, "F_E_FINAL_VOL", "", 39, 7518, FieldComputed | FieldSystem},
        {8403, FieldDouble, "F_E_POST_BOIL", "", 39, 7518, FieldComputed | FieldSystem},
        {8986, FieldDouble, "F_E_BATCH_TRUB", "", 39, 7518, FieldComputed | FieldSystem},
        {7170, FieldDouble, "F_RECALC", "", 0, 0, FieldComputed | FieldSystem},
        {8543, FieldString, "TipText", "", 0, 0, FieldComputed},
        {7237, FieldString, "Ing Type", "", 0, 0, FieldComputed},
        {7239, FieldString, "Percent", "", 0, 0, FieldComputed},
        {7240, FieldString, "IBU", "", 0, 0, FieldComputed},
        {7357, FieldString, "Price", "", 0, 0, FieldComputed},
        {7107, FieldDouble, "display_boil_size", "768", 39, 7518, FieldAlias | FieldWithUnits},
        {7106, FieldDouble, "display_batch_size", "640", 39, 7518, FieldAlias | FieldWithUnits},
        {7108, FieldDouble, "display_tun_volume", "640", 39, 7518, FieldAlias | FieldWithUnits},
        {7109, FieldDouble, "display_tun_weight", "160", 9, 7517, FieldAlias | FieldWithUnits},
        {7110, FieldDouble, "display_top_up_water", "0", 39, 7518, FieldAlias | FieldWithUnits},
        {7111, FieldDouble, "display_trub_chiller_loss", "0", 39, 7518, FieldAlias | FieldWithUnits},
        {7112, FieldDouble, "display_lauter_deadspace", "0", 39, 7518, FieldAlias | FieldWithUnits},
        {9300, FieldDouble, "display_mash_addition", "0", 39, 7518, FieldAlias | FieldWithUnits},
        {7114, FieldDouble, "display_top_up_kettle", "0", 39, 7518, FieldAlias | FieldWithUnits},
        {7116, FieldDouble, "boil_size", "768", 39, 0, FieldAlias},
        {7115, FieldDouble, "batch_size", "640", 39, 0, FieldAlias},
        {7117, FieldDouble, "tun_volume", "640", 39, 0, FieldAlias},
        {7118, FieldDouble, "tun_weight", "160", 9, 0, FieldAlias},
        {7119, FieldDouble, "top_up_water", "0", 39, 0, FieldAlias},
        {7120, FieldDouble, "trub_chiller_loss", "0", 39, 0, FieldAlias},
        {7121, FieldDouble, "lauter_deadspace", "0", 39, 0, FieldAlias},
        {7122, FieldDouble, "top_up_kettle", "0", 39, 0, FieldAlias},
    };
    const BSchema& s = *db.FindSchema(E::TypeId);
    // An empty text means that schema and table agree; otherwise the differences are printed.
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(s, rows)), "");
    // The BeerXML copies are in litres, except the tun weight in kilograms.
    for (int id : {7116, 7115, 7117, 7119, 7120, 7121, 7122}) EXPECT_EQ(s.FieldById(id)->unit, Unit::L) << id;
    EXPECT_EQ(s.FieldById(7118)->unit, Unit::Kg);
    // Field names of table files, reports and BeerXML.
    const std::pair<const char*, int> names[] = {
        {"name", 7086}, {"tun_specific_heat", 7089}, {"adj_tun_deadspace", 8430}, {"calc_boil_volume", 7093},
        {"boil_time", 7095}, {"acid_model", 10019}, {"cooling_loss_pct", 7098}, {"fermenter_loss", 7101},
        {"brewhouse_efficiency", 7103}, {"hop_utilization", 7104}, {"notes", 7105}, {"evap_rate", 8191},
        {"boil_off", 8576}, {"cool_loss", 7099}, {"final_vol", 7102}};
    for (auto [name, id] : names) {
        // The ASSERT ends the test on an unknown name, before the next line would follow a null
        // pointer.
        ASSERT_NE(s.FieldByName(name), nullptr) << name;
        EXPECT_EQ(s.FieldByName(name)->id, id) << name;
    }
    EXPECT_EQ(db.FindSchemaByName("EQUIPMENT"), &s);
    EXPECT_EQ(s.iconId, 7430);
    EXPECT_EQ(s.tipField, 8543);
    // Code that handles records of any type asks for generic ids. Here the name and the long name
    // both lead to 7086, and the amount leads to the batch size.
    EXPECT_EQ(s.FieldById(GenericId::Name)->id, 7086);
    EXPECT_EQ(s.FieldById(GenericId::LongName)->id, 7086);
    EXPECT_EQ(s.FieldById(GenericId::Amount)->id, 7100);
    std::vector<wxString> typeTexts = s.FieldById(E::EquipmentType)->choices;
    // The order matters, because the position is the stored number: 0 is General and 3 is All
    // Grain. The recipe suitability test below relies on these numbers.
    EXPECT_EQ(typeTexts, (std::vector<wxString>{"General", "Extract", "Partial Mash", "All Grain", "Cider", "Mead", "Wine"}));
}

TEST_F(Equipment, MatchCompareAndTemplates) {
    const BSchema& s = *db.FindSchema(E::TypeId);
    // Fields and weights are paired by position, 25 of each, so a field inserted in one list needs
    // its weight at the same place in the other.
    EXPECT_EQ(s.matchFields, (std::vector<int>{7086, 7102, 7092, 7095, 7087, 7088, 7089, 7090, 7113, 7093, 8191,
                                               7096, 8575, 7097, 7098, 7099, 7100, 7091, 7101, 9297, 7103, 7104,
                                               9325, 9326, 7105}));
    // The notes weigh nothing, like the two cooling fields before them.
    EXPECT_EQ(s.matchWeights, (std::vector<int>{256000, 128000, 64000, 32000, 16000, 8000, 8000, 8000, 8000, 8000,
                                                8000,   8000,   8000,  8000,  8000,  8000, 8000, 8000, 8000, 8000,
                                                8000,   8000,   0,     0,     0}));
    // The first five weights alone add up to 496000. The other fields add 17 * 8000 = 136000, for
    // a total of 632000. A different name leaves at most 376000, so two profiles with different
    // names cannot reach the minimum.
    EXPECT_EQ(s.matchMinScore, 496000);
    std::vector<int> compare;
    s.GetCompareFields(compare);
    // A difference in one of these fields counts when two profiles are compared. The template list
    // below also has 9825, 8986 and 8543, which are missing here.
    EXPECT_EQ(compare, (std::vector<int>{7086, 7087, 7088, 7089, 9821, 7090, 7113, 7092, 7093, 8191, 7095,
                                         7096, 7097, 7098, 7099, 7100, 7091, 7101, 7102, 9297, 9798, 7103,
                                         7104, 9325, 9326, 7105, 8403, 8430, 8575, 8576, 10019}));
    const std::vector<int> fields = {7086, 7087, 7088, 7089, 9821, 9825, 10019, 7090, 7113, 7092, 7093, 8191,
                                     7095, 7096, 7097, 7098, 7099, 7100, 7091, 7101, 7102, 9297, 9798, 7103,
                                     7104, 9325, 9326, 7105, 8403, 8986, 8430, 8543, 8575, 8576};
    for (int id : {7430, 9035, 9036, 9041, 7458}) EXPECT_EQ(TemplateFields(E::TypeId, id), fields) << id;
}

TEST_F(Equipment, ComputedFieldsAndTheirGuards) {
    struct Case {
        const char* what;
        double boilOff, boilTime, boilSize, hourly;
        double total, evapRate, coolLoss, postBoil;
    };
    // The expected columns follow one chain. An hourly rate of 64 over 90 minutes boils off 64 *
    // 1.5 = 96, which leaves 768 - 96 = 672, and 4 % of that is lost in cooling. The evaporation
    // rate is the loss per hour as a percentage of the boil size: 96 * 100 / (768 * 1.5) = 8.33.
    // With the hourly flag at 0 the boil-off is taken as the loss of the whole boil.
    const Case cases[] = {
        {"defaults", 64, 60, 768, 1, 64, 64 * 100.0 / 768, 4 * 704 / 100.0, 704},
        {"90 minutes per hour", 64, 90, 768, 1, 96, 96 * 100.0 / (768 * 1.5), 4 * 672 / 100.0, 672},
        {"whole boil", 80, 90, 768, 0, 80, 80 * 100.0 / (768 * 1.5), 4 * 688 / 100.0, 688},
        {"no boil size counts 1", 64, 60, 0, 1, 64, 6400, 4 * -64 / 100.0, -64},
        {"no boil time counts an hour", 64, 0, 768, 0, 64, 64 * 100.0 / 768, 4 * 704 / 100.0, 704},
    };
    for (const Case& c : cases) {
        // A new record for each case keeps the values of one from reaching the next.
        BData e = New(E::TypeId);
        e.SetDouble(E::BoilOff, c.boilOff);
        e.SetDouble(E::BoilTime, c.boilTime);
        e.SetDouble(E::BoilSize, c.boilSize);
        e.SetInt(E::BoilOffHourly, static_cast<int>(c.hourly));
        EXPECT_NEAR(e.GetDouble(E::TotalBoilOff), c.total, 1e-9) << c.what;
        // A boil size of 0 is replaced by 1 and a boil time of 0 by one hour, only to keep the
        // division possible. The volume after the boil still uses the real size, so it becomes 0 -
        // 64 = -64.
        EXPECT_NEAR(e.GetDouble(E::EvapRate), c.evapRate, 1e-9) << c.what;
        EXPECT_NEAR(e.GetDouble(E::CoolLoss), c.coolLoss, 1e-9) << c.what;
        EXPECT_NEAR(e.GetDouble(E::PostBoilVolume), c.postBoil, 1e-9) << c.what;
    }
    BData e = New(E::TypeId);
    e.SetDouble(E::FermenterLoss, 40);
    e.SetDouble(E::TrubChillerLoss, 32);
    // Only the fermenter loss reduces the final volume: 640 - 40 = 600. The trub is added to the
    // batch instead: 640 + 32 = 672.
    EXPECT_DOUBLE_EQ(e.GetDouble(E::FinalVolume), 600);
    EXPECT_DOUBLE_EQ(e.GetDouble(E::BatchPlusTrub), 672);
    wxString text;
    e.GetString(GenericId::TypeText, text);
    EXPECT_EQ(text, "Equipment");
    // Equipment has no price, and the generic price field shows a dash in its place.
    e.GetString(GenericId::Price, text);
    EXPECT_EQ(text, "-");
}

TEST_F(Equipment, RecalculationWritesTheBoilSize) {
    struct Case {
        const char* what;
        double cooling, topUp, trub;
        int calc;
        double boilSize;
    };
    // The boil size is the boil-off plus the volume needed before cooling: 64 + (batch - top-up +
    // trub) / (1 - cooling loss). With a top-up of 40 and trub of 32 that is 64 + 632 / 0.96 =
    // 722.33. A cooling loss of 100 % or more would make the divisor zero or negative, so it is
    // held at 99 %, which gives 64 + 64000.
    const Case cases[] = {
        {"defaults", 4, 0, 0, 1, 64 + 640 / 0.96},
        {"cooling of 150 % counts 99 %", 150, 0, 0, 1, 64 + 640 / 0.01},
        {"top-up and trub", 4, 40, 32, 1, 64 + (32 + 600) / 0.96},
        {"computing switched off", 4, 0, 0, 0, 768},
    };
    for (const Case& c : cases) {
        BData e = New(E::TypeId);
        e.SetDouble(E::CoolingLossPct, c.cooling);
        e.SetDouble(E::TopUpWater, c.topUp);
        e.SetDouble(E::TrubChillerLoss, c.trub);
        e.SetInt(E::CalcBoilVolume, c.calc);
        // Reading this field is what starts the calculation. Its value is just 0, and the result
        // is found in the boil size, so this read has to come before the next check.
        EXPECT_EQ(e.GetDouble(E::Recalc), 0) << c.what;
        EXPECT_NEAR(e.GetDouble(E::BoilSize), c.boilSize, 1e-9) << c.what;
    }
    // A plain number guards against an error shared by the formula above and the code: 64 + 666.67
    // = 730.67.
    EXPECT_NEAR(64 + 640 / 0.96, 730.67, 0.01);
}

TEST_F(Equipment, TypesThatSuitARecipe) {
    struct Case {
        int equipment, recipe;
        bool fits;
    };
    // Equipment and recipe types are numbered differently. Equipment 3 suits recipe 2 but not
    // recipe 1, and equipment 5 suits recipe 3, so the two numbers cannot simply be compared.
    // General equipment, type 0, is tried at both ends of the recipe numbers used here.
    const Case cases[] = {{0, 0, true}, {0, 5, true}, {1, 0, true}, {1, 2, false}, {2, 1, true}, {3, 2, true},
                          {3, 1, false}, {5, 3, true}, {4, 2, false}, {6, 5, true}};
    for (const Case& c : cases) EXPECT_EQ(IsEquipmentTypeCompatible(c.equipment, c.recipe), c.fits) << c.equipment << "/" << c.recipe;
}

TEST_F(Equipment, BeerXmlProfile) {
    BData e = ReadForeign(E::TypeId,
                          "<EQUIPMENT><NAME>Kettle 23</NAME><VERSION>1</VERSION><BOIL_SIZE>23</BOIL_SIZE>"
                          "<BATCH_SIZE>19</BATCH_SIZE><TUN_VOLUME>38</TUN_VOLUME><TUN_WEIGHT>4.5</TUN_WEIGHT>"
                          "<TUN_SPECIFIC_HEAT>0.12</TUN_SPECIFIC_HEAT><TOP_UP_WATER>1</TOP_UP_WATER>"
                          "<TRUB_CHILLER_LOSS>0.5</TRUB_CHILLER_LOSS><EVAP_RATE>10</EVAP_RATE>"
                          "<BOIL_TIME>75</BOIL_TIME><CALC_BOIL_VOLUME>true</CALC_BOIL_VOLUME>"
                          "<LAUTER_DEADSPACE>1.5</LAUTER_DEADSPACE><TOP_UP_KETTLE>2</TOP_UP_KETTLE>"
                          "<HOP_UTILIZATION>90</HOP_UTILIZATION><NOTES>Three vessels</NOTES></EQUIPMENT>");
    // BeerXML gives volumes in litres and the weight in kilograms, and the record holds ounces.
    // The boil size of 23 litres becomes 23 * 33.814 = 777.7 fluid ounces, and 4.5 kg becomes
    // 158.73 ounces.
    const double flOzPerLitre = 33.814022701843;
    EXPECT_EQ(e.GetStringValue(E::Name), "Kettle 23");
    // The boil size from the file is kept although the file also switches the calculation on, so
    // reading does not recalculate it.
    EXPECT_NEAR(e.GetDouble(E::BoilSize), 777.7, 0.05);
    EXPECT_NEAR(e.GetDouble(E::BatchSize), 19 * flOzPerLitre, 0.01);
    EXPECT_NEAR(e.GetDouble(E::TunVolume), 38 * flOzPerLitre, 0.01);
    EXPECT_NEAR(e.GetDouble(E::TunWeight), 158.73, 0.01);
    EXPECT_DOUBLE_EQ(e.GetDouble(E::TunSpecificHeat), 0.12);
    EXPECT_NEAR(e.GetDouble(E::TopUpWater), flOzPerLitre, 0.01);
    EXPECT_NEAR(e.GetDouble(E::TrubChillerLoss), 0.5 * flOzPerLitre, 0.01);
    EXPECT_NEAR(e.GetDouble(E::LauterDeadspace), 1.5 * flOzPerLitre, 0.01);
    EXPECT_NEAR(e.GetDouble(E::TopUpKettle), 2 * flOzPerLitre, 0.01);
    EXPECT_DOUBLE_EQ(e.GetDouble(E::BoilTime), 75);
    EXPECT_EQ(e.GetInt(E::CalcBoilVolume), 1);
    EXPECT_DOUBLE_EQ(e.GetDouble(E::HopUtilization), 90);
    EXPECT_EQ(e.GetStringValue(E::Notes), "Three vessels");
    // The evaporation rate becomes an hourly boil-off of 10 % of the boil size.
    EXPECT_DOUBLE_EQ(e.GetDouble(E::EvapPercent), 10);
    // 10 % of 777.7 is about 77.8 fluid ounces per hour.
    EXPECT_NEAR(e.GetDouble(E::BoilOff), e.GetDouble(E::BoilSize) * 0.10, 1e-9);
    EXPECT_EQ(e.GetInt(E::BoilOffHourly), 1);
    // With this flag set, the boil-off counts as an hourly rate and is not converted a second
    // time.
    EXPECT_EQ(e.GetInt(E::BoilOffFixed), 1);

    // A new profile has the calculation switched on, so a 0 here can only come from the text in
    // the file, whose upper case must be understood as well.
    BData off = ReadForeign(E::TypeId, "<EQUIPMENT><CALC_BOIL_VOLUME>FALSE</CALC_BOIL_VOLUME></EQUIPMENT>");
    EXPECT_EQ(off.GetInt(E::CalcBoilVolume), 0);
}

// Older files kept the boil-off of the whole boil; such a record reads as a rate per hour.
TEST_F(Equipment, OlderFileBoilOffBecomesHourly) {
    struct Case {
        double boilTime, boilOff;
    };
    // 64 fluid ounces lost over 90 minutes are 64 * 60 / 90 = 42.67 per hour. A boil time of 0
    // offers nothing to divide by, so the 64 is kept as it is.
    for (const Case c : {Case{90, 64 * 60 / 90.0}, Case{0, 64}}) {
        const std::string xml = "<Equipment><F_E_BOIL_TIME>" + std::to_string(c.boilTime) +
                                "</F_E_BOIL_TIME><F_E_BOIL_OFF_RATE>64</F_E_BOIL_OFF_RATE>"
                                "<F_E_HOURLY>0</F_E_HOURLY><F_E_BOIL_OFF_SET>0</F_E_BOIL_OFF_SET></Equipment>";
        BData e = New(E::TypeId);
        XmlInput in(xml);
        wxString name, value;
        // The opening tag has to be taken from the stream first, because ReadRecordXml expects its
        // name and goes on from there.
        in.stream.ReadToken(name, value);
        e.ReadRecordXml(in.stream, name);
        // The conversion is a step of its own after reading. It needs the boil time, the boil-off
        // and both flags, which may stand in any order in the file.
        FixEquipmentAfterRead(e);
        EXPECT_NEAR(e.GetDouble(E::BoilOff), c.boilOff, 1e-9) << c.boilTime;
        // The second check uses a plain number, so it does not depend on the formula in the case
        // list.
        EXPECT_NEAR(e.GetDouble(E::BoilOff), c.boilTime ? 42.67 : 64, 0.005);
        EXPECT_EQ(e.GetInt(E::BoilOffHourly), 1);
        EXPECT_EQ(e.GetInt(E::BoilOffFixed), 1);
    }
}

// A record this program writes never reads as an older file's: reading it back keeps the
// hourly boil-off, whichever way it was written.
class EquipmentWritten : public Equipment {
protected:
    // A fresh record: 8580 is 0 in memory, as in a new record.
    BData Fresh() {
        BData e = New(E::TypeId);
        // The boil time differs from 60 on purpose. If the record were taken for an older one, its
        // boil-off would turn from 50 into 50 * 60 / 90 = 33.33, while at 60 minutes the mistake
        // would not show.
        e.SetDouble(E::BoilTime, 90);
        e.SetDouble(E::BoilOff, 50);
        // The tests below depend on the flag being 0 in memory, so that it is the writing that has
        // to mark the record.
        EXPECT_EQ(e.GetInt(E::BoilOffFixed), 0);
        return e;
    }
    testsupport::ScratchFolder folder;
};

TEST_F(EquipmentWritten, RecordXml) {
    BData e = Fresh();
    // This is the shortest route: the XML of a single record, with no table around it.
    EXPECT_DOUBLE_EQ(WrittenAndRead(e).GetDouble(E::BoilOff), 50);
}

TEST_F(EquipmentWritten, TableFileAndItsLog) {
    const wxString path = folder / "Equipment.kwmx";
    {
        BData table(&db, db.NewTable(E::TypeId, E::TypeId, L"Equipment", true, 16));
        // The first profile reaches the disk through a complete save of the table.
        table.TableAppend(Fresh().GetId());
        ASSERT_TRUE(table.SaveTableFile(folder.Path(), folder.Path(), ".kwmx", 1));
    }
    {
        BData table(&db, db.NewTable(E::TypeId, E::TypeId, L"Equipment", true, 16));
        db.RegisterTable(table.GetId(), true);
        ASSERT_TRUE(table.LoadTableWithBackup(folder.Path(), folder.Path(), ".kwmx", 1));
        ASSERT_EQ(table.TableSize(), 1);
        EXPECT_DOUBLE_EQ(BData(&db, table.TableGetAt(0)).GetDouble(E::BoilOff), 50);
        // The table is not saved again after this, so the second profile exists on disk only in
        // the log.
        table.TableAddItem(Fresh().GetId());  // appended to the file's log at once
    }
    // A separate database with its own schema makes sure that both profiles come from the files
    // and not from memory.
    BDb other;
    CreateEquipmentSchema(&other);
    BData table(&other, other.NewTable(E::TypeId, E::TypeId, L"Equipment", true, 16));
    other.RegisterTable(table.GetId(), true);
    ASSERT_TRUE(table.LoadTableWithBackup(folder.Path(), folder.Path(), ".kwmx", 1));
    // One profile comes from the table file and one from the log, and both must still have a
    // boil-off of 50.
    ASSERT_EQ(table.TableSize(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_DOUBLE_EQ(BData(&other, table.TableGetAt(i)).GetDouble(E::BoilOff), 50) << i;
}

TEST_F(EquipmentWritten, NestedInAnotherRecord) {
    // A record that links an equipment record, as a recipe does.
    auto* owner = new BSchema(&db, 9901, "Owner");
    auto link = std::make_unique<BField>();
    link->id = 9902;
    link->name = "equipment";
    link->type = FieldLink;
    link->width = 4;
    // A link field holds the id of a record as a number, and this tells which type that record
    // has. The field must be complete before it is moved into the schema, because link is empty
    // afterwards.
    link->linkedType = db.FindSchema(E::TypeId);
    owner->AddField(std::move(link), true);
    BData recipe = New(9901);
    BData e = Fresh();
    recipe.SetInt(9902, e.GetId());
    BData copy = WrittenAndRead(recipe);
    // The link in the copy leads to the equipment that was read back with its owner, so this
    // covers a profile written inside another record.
    BData nested(&db, copy.GetInt(9902));
    ASSERT_TRUE(nested.IsValid());
    EXPECT_DOUBLE_EQ(nested.GetDouble(E::BoilOff), 50);
}

TEST_F(Equipment, SecondRegistrationBuildsACompleteTypeAndKeepsTheFirst) {
    BSchema* first = db.FindSchema(E::TypeId);
    const int fieldCount = first->GetFieldCount();
    // Registering the type again must not replace the schema in use, since records and callers may
    // still hold a pointer to it.
    CreateEquipmentSchema(&db);
    EXPECT_EQ(db.FindSchema(E::TypeId), first);
    EXPECT_EQ(db.FindSchemaByName("EQUIPMENT"), first);
    // An empty database afterwards gets the full type, so the earlier registrations have not used
    // up anything the schema needs.
    BDb options;
    CreateEquipmentSchema(&options);
    ASSERT_TRUE(options.HasSchema(E::TypeId));
    EXPECT_EQ(options.FindSchema(E::TypeId)->GetFieldCount(), fieldCount);
    BData e(&options, options.NewRecordById(E::TypeId));
    // The calculation also has to work in the second database: reading the field writes 64 + 640 /
    // 0.96 = 730.67 into the boil size.
    EXPECT_EQ(e.GetDouble(E::Recalc), 0);
    EXPECT_NEAR(e.GetDouble(E::BoilSize), 64 + 640 / 0.96, 1e-9);
}

TEST_F(Equipment, TipShowsNameAndWrappedNotes) {
    BData e = New(E::TypeId);
    e.SetString(E::Name, "Garage");
    // The text is longer than four wrapped lines, so the tip has to cut it off. The last word
    // serves as the marker for that.
    e.SetString(E::Notes, "one two three four five six seven eight nine ten eleven twelve thirteen fourteen "
                          "fifteen sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three "
                          "twenty-four twenty-five twenty-six twenty-seven");
    wxString tip;
    e.GetString(GenericId::TipText, tip);
    EXPECT_TRUE(tip.StartsWith("Garage\none two"));
    // Counting line breaks checks the limit without fixing the exact places where the text is
    // wrapped.
    EXPECT_EQ(tip.Freq('\n'), 5);  // the name line and four lines of notes, each ended by the wrap
    EXPECT_FALSE(tip.Contains("twenty-seven"));
}
}  // namespace
