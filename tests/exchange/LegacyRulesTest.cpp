// The rules per record type of the older fixed-block record files, on the shipped field map
// unless a test gives its own, with the options the program starts with.
#include "LegacyFixture.h"

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/MiscSchema.h"
#include "brewing/OptionIds.h"
#include "brewing/StyleSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/Corekit.h"
#include "recipe/ExtractSubstitutes.h"
#include "recipe/RecipeSchema.h"

namespace legacy_rules_test {
// Drives the hop rules in both directions. Export is checked on the raw bytes. Then two stored
// numbers are overwritten, so that the values read back can only come from the import rules and
// not from what the export happened to write.
TEST_F(LegacyTest, ALibraryHopIsWrittenWithItsInventoryAndReadWithItsPricePerQuantity) {
    BData hop = NewRecord(HopsField::TypeId);
    hop.SetString(HopsField::Name, "Saaz");
    hop.SetDouble(HopsField::Inventory, 4);
    hop.SetDouble(HopsField::Amount, 1);
    hop.SetDouble(HopsField::BoilTime, 30);
    BData library = Library(HopsField::TypeId, {hop.GetId()});
    std::string bytes = Export(library, HopsField::TypeId);

    // Offsets in the field map count from the start of an item's block, so a position in the file
    // is kFirstBlock plus the entry's offset.
    const size_t amount = kFirstBlock + MapEntry("hops", HopsField::Amount).offset;
    const size_t boil = kFirstBlock + MapEntry("hops", HopsField::BoilTime).offset;
    // The slot of the amount carries the inventory of 4 and not the amount of 1. The boil time of
    // 30 is dropped for -1, which the import below turns into 0.
    EXPECT_EQ(At<double>(bytes, amount), 4.0);
    EXPECT_EQ(At<double>(bytes, boil), -1.0);

    // The price in the file stands for the whole quantity in field 7575, so reading divides the
    // two: 3.0 / 2.0 = 1.5.
    PutAt(bytes, kFirstBlock + MapEntry("hops", HopsField::Price).offset, 3.0);
    PutAt(bytes, kFirstBlock + MapEntry("hops", 7575).offset, 2.0);
    BData folder = NewFolder();
    ASSERT_TRUE(Import(bytes, folder));
    ASSERT_EQ(folder.TableSize(), 1);
    const BData read = Item(folder, 0);
    EXPECT_EQ(read.GetDouble(HopsField::BoilTime), 0);
    EXPECT_DOUBLE_EQ(read.GetDouble(HopsField::Price), 1.5);
    EXPECT_DOUBLE_EQ(read.GetDouble(HopsField::Amount), 4.0);
}

TEST_F(LegacyTest, HopUsesTravelAsOneByteEach) {
    // Each use makes its own trip through a new library and a new folder, so two uses that shared
    // one stored code would show up as a mismatch.
    for (int use : {HopUse::Boil, HopUse::DryHop, HopUse::Mash, HopUse::FirstWort, HopUse::Whirlpool}) {
        BData hop = NewRecord(HopsField::TypeId);
        hop.SetInt(HopsField::Use, use);
        BData library = Library(HopsField::TypeId, {hop.GetId()});
        BData folder = NewFolder();
        ASSERT_TRUE(Import(Export(library, HopsField::TypeId), folder));
        EXPECT_EQ(Item(folder, 0).GetInt(HopsField::Use), use);
    }
}

// The file holds no bitterness for a syrup but an equivalent hop amount. Export turns bitterness
// into an amount and import turns it back, so the result depends on the bitterness model set in
// the options at both moments.
TEST_F(LegacyTest, GrainPricesAndBitternessSurviveARoundTrip) {
    struct Case {
        int model;
        double bitterness;
        // The function that gives the expected hop amount for the model. It is the inverse of the
        // bitterness formula with the same remaining arguments.
        double (*hopAmount)(double, double, double, double, double);
    };
    const Case cases[] = {{0, 12, Kettlewise::TinsethHopAmount},
                          {1, 12, Kettlewise::RagerHopAmount},
                          {2, 12, Kettlewise::GaretzHopAmount}};
    // The options are shared beyond this test, and the next test asserts that model 0 is set, so
    // the value found here is put back after the loop.
    const int shipped = Corekit::GetOptions().GetInt(OptionId::BitternessModel);
    for (const Case& c : cases) {
        // Must be set before Export and stay until Import is done. An amount written under one
        // model and read under another would give a different bitterness.
        Corekit::GetOptions().SetInt(OptionId::BitternessModel, c.model);
        BData grain = NewRecord(GrainField::TypeId);
        grain.SetString(GrainField::Name, "Hopped Syrup");
        grain.SetInt(GrainField::Type, GrainType::Sugar);
        grain.SetDouble(GrainField::Price, 0.25);
        grain.SetDouble(GrainField::IbuGalPerLb, c.bitterness);
        BData library = Library(GrainField::TypeId, {grain.GetId()});
        const std::string bytes = Export(library, GrainField::TypeId);
        // Field 7586 holds the hop amount that yields the grain's bitterness at the fixed values
        // 8, 60, 1.045 and 1.
        EXPECT_NEAR(At<double>(bytes, kFirstBlock + MapEntry("grains", 7586).offset),
                    c.hopAmount(c.bitterness, 8, 60, 1.045, 1), 1e-9);
        BData folder = NewFolder();
        ASSERT_TRUE(Import(bytes, folder));
        const BData read = Item(folder, 0);
        EXPECT_DOUBLE_EQ(read.GetDouble(GrainField::Price), 0.25) << "a price keeps its size through a round trip";
        // The Garetz amount is found by iteration: within a part in a thousand.
        EXPECT_NEAR(read.GetDouble(GrainField::IbuGalPerLb), c.bitterness, c.bitterness * 1e-3) << "model " << c.model;
    }
    Corekit::GetOptions().SetInt(OptionId::BitternessModel, shipped);
}

TEST_F(LegacyTest, ABitternessIsReadWithTheShippedModel) {
    // The expected value below comes from TinsethIbu, so the test means something only while model
    // 0 is selected.
    ASSERT_EQ(Corekit::GetOptions().GetInt(OptionId::BitternessModel), 0) << "Tinseth ships as the default";
    BData grain = NewRecord(GrainField::TypeId);
    grain.SetInt(GrainField::Type, GrainType::Sugar);
    BData library = Library(GrainField::TypeId, {grain.GetId()});
    std::string bytes = Export(library, GrainField::TypeId);
    // Fields 7586 to 7588 supply the first three arguments of the bitterness formula: amount 1,
    // then 8 and 60. The values 1.045 and 1 are not patched in, as the reader brings them itself.
    PutAt(bytes, kFirstBlock + MapEntry("grains", 7586).offset, 1.0);
    PutAt(bytes, kFirstBlock + MapEntry("grains", 7587).offset, 8.0);
    PutAt(bytes, kFirstBlock + MapEntry("grains", 7588).offset, 60.0);
    BData folder = NewFolder();
    ASSERT_TRUE(Import(bytes, folder));
    EXPECT_NEAR(Item(folder, 0).GetDouble(GrainField::IbuGalPerLb), Kettlewise::TinsethIbu(1, 8, 60, 1.045, 1), 1e-9);
}

// Each case exports a grain, overwrites its price marker and imports it again. The price is kept
// only if it is not zero and the marker is 1 or 65536. Otherwise a default replaces it: 0.1875 for
// the dry extract, 0.078125 for the grain and the adjunct.
TEST_F(LegacyTest, GrainRepairsOnReading) {
    struct Case {
        const char* what;
        const char* name;
        int type;
        bool recommendMash;
        // Kept as a 32-bit integer because PutAt is called without an explicit type, so the type
        // of this value decides how many bytes are overwritten.
        int32_t priceMarker;
        double price;
        double yield, colour;
        int expectType;
        const char* expectSubstitute;
        double expectPrice;
    };
    const Case cases[] = {
        {"substitute of a mashed grain", "Amber Malt", GrainType::Grain, true, 1, 0.1, 70, 20, GrainType::Grain,
         "Caramel/Crystal Malt - 20L", 0.1},
        {"no substitute without the mash flag", "Amber Malt", GrainType::Grain, false, 1, 0.1, 70, 20,
         GrainType::Grain, "", 0.1},
        {"honey was an extract", "Honey", GrainType::Extract, false, 1, 0.1, 75, 1, GrainType::Sugar, "", 0.1},
        {"a zero price", "Oats", GrainType::Adjunct, false, 1, 0, 70, 1, GrainType::Adjunct, "", 0.078125},
        {"no price marker: extract", "Light DME", GrainType::DryExtract, false, 0, 0.3, 95, 3,
         GrainType::DryExtract, "", 0.1875},
        {"no price marker: grain", "Rye", GrainType::Grain, false, 7, 0.3, 70, 3, GrainType::Grain, "", 0.078125},
        {"the other price marker", "Rye", GrainType::Grain, false, 65536, 0.3, 70, 3, GrainType::Grain, "", 0.3},
    };
    for (const Case& c : cases) {
        BData grain = NewRecord(GrainField::TypeId);
        grain.SetString(GrainField::Name, c.name);
        grain.SetInt(GrainField::Type, c.type);
        grain.SetInt(GrainField::RecommendMash, c.recommendMash ? 1 : 0);
        // Starts empty so that a substitute found after the import must have been filled in by the
        // reader.
        grain.SetString(GrainField::ExtractSubstitute, "");
        grain.SetDouble(GrainField::Price, c.price);
        grain.SetDouble(GrainField::Yield, c.yield);
        grain.SetDouble(GrainField::Colour, c.colour);
        BData library = Library(GrainField::TypeId, {grain.GetId()});
        std::string bytes = Export(library, GrainField::TypeId);
        // Replaces the marker that the export wrote. Markers 0 and 7 both count as missing, so the
        // price of 0.3 gives way to the default, while 65536 keeps it.
        PutAt(bytes, kFirstBlock + MapEntry("grains", 7590).offset, c.priceMarker);
        BData folder = NewFolder();
        ASSERT_TRUE(Import(bytes, folder)) << c.what;
        const BData read = Item(folder, 0);
        EXPECT_EQ(read.GetInt(GrainField::Type), c.expectType) << c.what;
        EXPECT_EQ(read.GetStringValue(GrainField::ExtractSubstitute), c.expectSubstitute) << c.what;
        EXPECT_DOUBLE_EQ(read.GetDouble(GrainField::Price), c.expectPrice) << c.what;
    }
}

TEST_F(LegacyTest, EveryBuiltInPairGivesItsSubstitute) {
    // The loop below checks only the pairs it is given, so a pair lost from the table would pass
    // unnoticed without this count.
    ASSERT_EQ(ExtractSubstitutePairs().size(), 79u);
    for (const auto& [name, substitute] : ExtractSubstitutePairs()) {
        BData grain = NewRecord(GrainField::TypeId);
        grain.SetString(GrainField::Name, name);
        grain.SetString(GrainField::ExtractSubstitute, "");
        // Called directly on a record, with no file involved. The return value tells whether the
        // name was found.
        EXPECT_TRUE(KWImporter::SetExtractSubstitute(grain)) << wxString(name);
        EXPECT_EQ(grain.GetStringValue(GrainField::ExtractSubstitute), substitute);
    }
    // Differs from the built-in name only in its capitals. A failed lookup must also leave a
    // substitute that is already there untouched.
    BData other = NewRecord(GrainField::TypeId);
    other.SetString(GrainField::Name, "amber malt");
    other.SetString(GrainField::ExtractSubstitute, "Mine");
    EXPECT_FALSE(KWImporter::SetExtractSubstitute(other)) << "names match exactly";
    EXPECT_EQ(other.GetStringValue(GrainField::ExtractSubstitute), "Mine");
}

// Guides that are empty or wholly numeric, a minus sign included, are replaced. "BJCP 2015"
// contains a number but is not one, so it stays.
TEST_F(LegacyTest, AStyleGuideThatIsEmptyOrANumberBecomesTheDefaultGuide) {
    struct Case {
        const char* guide;
        const char* expect;
    };
    for (const Case& c : {Case{"", "BJCP 2008"}, Case{"2015", "BJCP 2008"}, Case{"-7", "BJCP 2008"},
                          Case{"BJCP 2015", "BJCP 2015"}}) {
        BData style = NewRecord(StyleField::TypeId);
        style.SetString(StyleField::Guide, c.guide);
        style.SetString(StyleField::CategoryNumber, "14");
        // The letter is set and read back through its text form, so the test does not depend on
        // how the field stores it.
        style.FromString(StyleField::Letter, "C", 0);
        BData library = Library(StyleField::TypeId, {style.GetId()});
        BData folder = NewFolder();
        ASSERT_TRUE(Import(Export(library, StyleField::TypeId), folder));
        const BData read = Item(folder, 0);
        EXPECT_EQ(read.GetStringValue(StyleField::Guide), c.expect) << c.guide;
        EXPECT_EQ(read.GetStringValue(StyleField::CategoryNumber), "14");
        wxString letter;
        read.ToString(StyleField::Letter, letter, 0);
        EXPECT_EQ(letter, "C");
    }
}

// A culture date of zero makes the reader reset the yeast. The values set here differ from the
// ones expected later, so a field that was merely carried through the file would fail.
TEST_F(LegacyTest, AYeastWithoutACultureDateReadsAsAFreshPackage) {
    BData yeast = NewRecord(YeastField::TypeId);
    yeast.SetInt(YeastField::TimesCultured, 3);
    yeast.SetInt(YeastField::MaxReuse, 9);
    yeast.SetDouble(YeastField::Packages, 4);
    yeast.SetDouble(YeastField::MinAttenuation, 70);
    yeast.SetDouble(YeastField::MaxAttenuation, 80);
    yeast.SetInt(YeastField::Form, YeastForm::Dry);
    yeast.SetDouble(YeastField::Price, 0);
    BData library = Library(YeastField::TypeId, {yeast.GetId()});
    std::string bytes = Export(library, YeastField::TypeId);
    // The date is cleared in the bytes after the export, as an eight-byte integer, so all eight
    // bytes become zero.
    PutAt<int64_t>(bytes, kFirstBlock + MapEntry("yeast", YeastField::CultureDate).offset, 0);
    // Moves the clock on by one day (86400000 ms) between export and import. The culture date can
    // then be told apart: it must be the time of reading, not of writing.
    testsupport::SetNowMs(testsupport::kTestNowMs + 86400000);
    BData folder = NewFolder();
    ASSERT_TRUE(Import(bytes, folder));
    const BData read = Item(folder, 0);
    EXPECT_EQ(read.GetInt(YeastField::TimesCultured), 0);
    EXPECT_EQ(read.GetInt(YeastField::MaxReuse), 5);
    int64_t cultured = 0;
    read.GetDate(YeastField::CultureDate, cultured);
    // Compared in whole seconds, so a difference in the milliseconds does not matter.
    EXPECT_EQ(cultured / 1000, (testsupport::kTestNowMs + 86400000) / 1000);
    EXPECT_EQ(read.GetDouble(YeastField::Packages), 1);
    // The mean of 70 and 80 is 75, which gives the range 73 to 77.
    EXPECT_EQ(read.GetDouble(YeastField::MinAttenuation), 73) << "the mean, less 2";
    EXPECT_EQ(read.GetDouble(YeastField::MaxAttenuation), 77) << "the mean, plus 2";
    EXPECT_EQ(read.GetDouble(YeastField::Price), 6);
    EXPECT_EQ(read.GetDouble(YeastField::CellsPerPackage), 200);
}

TEST_F(LegacyTest, ExportingEquipmentLeavesTheLibraryRecordAsItWas) {
    BData equipment = NewRecord(EquipmentField::TypeId);
    equipment.SetDouble(EquipmentField::EvapPercent, 9);
    equipment.SetDouble(EquipmentField::BoilSize, 640);
    // Taken before the export, as this rate and not the 9 percent is what the file must hold in
    // the EvapPercent slot.
    const double rate = equipment.GetDouble(EquipmentField::EvapRate);
    BData library = Library(EquipmentField::TypeId, {equipment.GetId()});
    // Counted once the library exists and before the export, so that a block left over from
    // writing shows up as a higher count.
    const int blocks = BlockCount();
    const std::string bytes = Export(library, EquipmentField::TypeId);
    EXPECT_EQ(equipment.GetDouble(EquipmentField::EvapPercent), 9) << "the library record is not changed";
    EXPECT_EQ(BlockCount(), blocks) << "the written copy is freed";
    EXPECT_DOUBLE_EQ(At<double>(bytes, kFirstBlock + MapEntry("equip", EquipmentField::EvapPercent).offset),
                     rate);
    BData folder = NewFolder();
    ASSERT_TRUE(Import(bytes, folder));
    const BData read = Item(folder, 0);
    // The reader turns the stored percentage into a volume of the boil size: a rate of 10 would
    // give 10 / 100 * 640 = 64. The flag checked next marks that volume as hourly.
    EXPECT_DOUBLE_EQ(read.GetDouble(EquipmentField::BoilOff), rate / 100 * 640);
    EXPECT_EQ(read.GetInt(EquipmentField::BoilOffHourly), 1);
}

TEST_F(LegacyTest, MiscBlocksOfBothVersionsRead) {
    BData misc = NewRecord(MiscField::Type);
    misc.SetString(MiscField::Name, "Irish Moss");
    misc.SetDouble(MiscField::Amount, 2.5);
    // Two items are needed, as the second one shows whether the reader stepped over the first by
    // the right length.
    BData library = Library(MiscField::Type, {misc.GetId(), misc.Duplicate()});
    std::string bytes = Export(library, MiscField::Type);
    const size_t first = kFirstBlock;
    ASSERT_EQ(At<int32_t>(bytes, first - 4), 2) << "misc blocks are written as version 2";
    // Make the first item a version 1 block: 548 bytes, and no price marker.
    PutAt<int32_t>(bytes, first - 4, 1);
    // These patches use offsets within the full-size block, so they come before the bytes are cut
    // out. With marker 0 and units 3 the first item reads a price of 0.25.
    PutAt<int32_t>(bytes, first + MapEntry("misc", 7603).offset, 0);
    PutAt<int32_t>(bytes, first + MapEntry("misc", MiscField::Units).offset, 3);
    // Removes the last 692 - 548 = 144 bytes of the first block, and the second item moves up by
    // as much. A reader that still stepped 692 bytes would land 144 bytes too far, and the name
    // and amount checked below would be wrong.
    bytes.erase(first + 548, 692 - 548);
    BData folder = NewFolder();
    ASSERT_TRUE(Import(bytes, folder)) << "the second item follows a 548-byte block";
    ASSERT_EQ(folder.TableSize(), 2);
    EXPECT_EQ(Item(folder, 0).GetDouble(MiscField::Price), 0.25);
    EXPECT_EQ(Item(folder, 1).GetStringValue(MiscField::Name), "Irish Moss");
    EXPECT_EQ(Item(folder, 1).GetDouble(MiscField::Amount), 2.5);
}

TEST_F(LegacyTest, AgeIsWrittenInWeeksAndCarbonationPastItsEncoding) {
    // A map that places age as a double and the carbonation type with the +1 encoding.
    UseMap(WriteMap({{"recipe", {{RecipeField::AgeDays, 12, 2, 0}, {RecipeField::CarbonationType, 20, 11, 0}}}}));
    BData recipe = NewRecord(RecipeField::TypeId);
    recipe.SetDouble(RecipeField::AgeDays, 14);
    recipe.SetInt(RecipeField::CarbonationType, 1);
    BData library = Library(RecipeField::TypeId, {recipe.GetId()});
    const std::string bytes = Export(library, RecipeField::TypeId);
    const size_t block = kFirstBlock - 4;  // a recipe item carries no repeated code
    // 14 days / 7 = 2 weeks. Reading multiplies again and gives back 14.
    EXPECT_EQ(At<double>(bytes, block + 12), 2.0);
    // The +1 encoding alone would turn type 1 into 2. The reader maps the 3 back to type 1, as
    // checked at the end.
    EXPECT_EQ(At<int32_t>(bytes, block + 20), 3) << "the rule writes its own number, not the encoded one";
    BData folder = NewFolder();
    ASSERT_TRUE(Import(bytes, folder));
    const BData read = Item(folder, 0);
    EXPECT_EQ(read.GetDouble(RecipeField::AgeDays), 14);
    EXPECT_EQ(read.GetInt(RecipeField::CarbonationType), 1);
}

TEST_F(LegacyTest, ACarbonatedRecipeReadsTheShippedPrimingSugar) {
    BData recipe = NewRecord(RecipeField::TypeId);
    recipe.SetInt(RecipeField::CarbonationType, 0);
    BData library = Library(RecipeField::TypeId, {recipe.GetId()});
    std::string bytes = Export(library, RecipeField::TypeId);
    const KWImporter::Entry carbonation = MapEntry("recipe", RecipeField::CarbonationType);
    // The raw number patched in next has its meaning only under encoding 11, so a changed map
    // stops the test here.
    ASSERT_EQ(carbonation.encoding, 11);
    // The stored 2 less 1 is the older type 1, which becomes type 0 in the record. In the same way
    // the 3 of the test above becomes type 1.
    PutAt<int32_t>(bytes, kFirstBlock - 4 + carbonation.offset, 2);  // an older type 1, stored +1
    BData folder = NewFolder();
    ASSERT_TRUE(Import(bytes, folder));
    const BData read = Item(folder, 0);
    EXPECT_EQ(read.GetStringValue(RecipeField::PrimingSugarName), "Corn Sugar");
    EXPECT_DOUBLE_EQ(read.GetDouble(RecipeField::CarbRate), 0.714);
    EXPECT_EQ(read.GetInt(RecipeField::CarbonationType), 0);
}

// A measured volume of zero counts as not measured, so the reader fills in the batch size of 640.
TEST_F(LegacyTest, ARecipeWithoutMeasuredVolumeTakesItsBatchSize) {
    BData recipe = NewRecord(RecipeField::TypeId);
    recipe.SetDouble(RecipeField::BatchSize, 640);
    recipe.SetDouble(RecipeField::MeasuredVolume, 0);
    BData library = Library(RecipeField::TypeId, {recipe.GetId()});
    BData folder = NewFolder();
    ASSERT_TRUE(Import(Export(library, RecipeField::TypeId), folder));
    EXPECT_DOUBLE_EQ(Item(folder, 0).GetDouble(RecipeField::MeasuredVolume), 640);
}
}  // namespace

namespace legacy_rules_test {
TEST_F(LegacyTest, FixedTextFieldsReadUpToTheirZeroByteWithTheirFallBacks) {
    struct Case {
        const char* what;
        // A std::string and not a C string, because one case has a zero byte in the middle.
        std::string bytes;
        wxString expect;
    };
    const KWImporter::Entry name = MapEntry("hops", HopsField::Name);
    ASSERT_EQ(name.encoding, 3);
    // The single byte E9 cannot be decoded as UTF-8, so it is taken as the character with that
    // code. The third case passes its length of 6, as the literal would otherwise end at its zero
    // byte and lose "Saaz". The last case has no zero byte at all, so reading must stop at the
    // field's length.
    const Case cases[] = {
        {"UTF-8", "Hallertau Mittelfr\xc3\xbch", wxString(L"Hallertau Mittelfr\u00fch")},
        {"a byte that is no UTF-8", std::string(1, '\xe9'), wxString(L"\u00e9")},
        {"bytes 1 and 0 mean empty", std::string("\x01\0Saaz", 6), wxString()},
        {"a field filled to its end", std::string(static_cast<size_t>(name.length), 'x'),
         wxString(static_cast<size_t>(name.length), 'x')},
    };
    for (const Case& c : cases) {
        BData hop = NewRecord(HopsField::TypeId);
        BData library = Library(HopsField::TypeId, {hop.GetId()});
        std::string bytes = Export(library, HopsField::TypeId);
        const size_t at = kFirstBlock + static_cast<size_t>(name.offset);
        // Clears the whole field first, so nothing of the exported name remains behind a shorter
        // text. Both replacements put in as many bytes as they take out, which keeps every later
        // offset valid.
        bytes.replace(at, static_cast<size_t>(name.length), std::string(static_cast<size_t>(name.length), '\0'));
        bytes.replace(at, c.bytes.size(), c.bytes);
        BData folder = NewFolder();
        ASSERT_TRUE(Import(bytes, folder)) << c.what;
        EXPECT_EQ(Item(folder, 0).GetStringValue(HopsField::Name), c.expect) << c.what;
    }
}
}  // namespace
