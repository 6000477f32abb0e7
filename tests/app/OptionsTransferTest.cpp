// Copying options into the dialog's working record and back, with what a save applies.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/AppResources.h"
#include "app/KWOptionsPairs.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "corekit/ui/FieldControls.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/app/OptionsFixture.h"

namespace options_transfer_test {
// Every field's kind of value, as text, for comparing whole tables.
wxString Digest(const BData& table) {
    wxString digest;
    // The table test sits in the loop condition, so a record that is not a table gives an empty
    // digest instead of a failure.
    for (int i = 0; table.IsTable() && i < table.TableSize(); ++i) {
        BData item(table.GetDb(), table.TableGetAt(i));
        const BSchema* schema = item.GetSchema();
        // The reserved fields at the front are skipped, so a difference in them alone does not
        // make two tables unequal.
        for (int f = BSchema::kReservedFieldCount; f < schema->GetFieldCount(); ++f) {
            wxString text;
            item.ToString(schema->FieldAt(f)->id, text, 0);
            // The separators keep neighbouring values apart: "ab", "c" and "a", "bc" would
            // otherwise read the same. Row order counts too, since rows are added in table order.
            digest << text << "|";
        }
        digest << "\n";
    }
    return digest;
}

// A value of the option other than its default that the field can show.
void SetOtherValue(const OptionPair& pair, const BSchema& opts) {
    BData& options = Corekit::GetOptions();
    // Both lookups are dereferenced at once, so the pair must name a field of the dialog's schema
    // and an option that exists, and the dialog's schemas must already be registered.
    const BField& field = *opts.FieldById(pair.field);
    const BField& option = *options.GetSchema()->FieldById(pair.option);
    switch (pair.kind) {
        // The text is built from the id's last three digits; option 8425 would get "v425".
        case TransferKind::S: options.SetString(pair.option, wxString::Format("v%d", pair.option % 1000)); break;
        case TransferKind::I: {
            // Later lines override earlier ones: a plain number moves up by 3, a boolean flips,
            // and a choice steps to the next entry and wraps. With three choices and a default of
            // 2, (2 + 1) % 3 gives 0, which is still a valid index.
            int value = option.defaultInt + 3;
            if (field.flags & FieldBoolean) value = option.defaultInt ? 0 : 1;
            if (field.flags & FieldChoice) value = (field.defaultInt + 1) % static_cast<int>(field.choices.size());
            options.SetInt(pair.option, value);
            break;
        }
        case TransferKind::D: options.SetDouble(pair.option, option.defaultDouble + 1.25); break;
        case TransferKind::U: {
            // The field holds an index into unit names while the option holds a unit code, so the
            // next choice's name is turned into its code before it is stored.
            const int other = (field.defaultInt + 1) % static_cast<int>(field.choices.size());
            options.SetInt(pair.option, UnitFromText(field.choices[other]));
            break;
        }
        // Doubling and adding 1 also moves a default of 0, which becomes 1; 640 becomes 1281.
        case TransferKind::A: options.SetDouble(pair.option, option.defaultDouble * 2 + 1); break;
    }
}

// Reads the option as text, so that one comparison serves every kind of value.
wxString OptionText(int id) {
    wxString text;
    Corekit::GetOptions().ToString(id, text, 0);
    return text;
}

// The parameter is an index into OptionPairs(), so each pair of field and option runs as a test of
// its own.
class OptionsRoundTrip : public OptionsTest, public ::testing::WithParamInterface<size_t> {};

// A load and a save without a change give back every option, the report formats, the add-ons
// and the default recipe as they were.
TEST_P(OptionsRoundTrip, LoadAndSaveKeepAValueOtherThanTheDefault) {
    const OptionPair& pair = OptionPairs()[GetParam()];
    // The tables and the brewer's name get content first; a save that lost them could otherwise
    // pass by comparing empty with empty.
    AddUserFormat("Brew Sheet", "Recipe", 1, "sheet.html");
    AddPlugin("Belgian Yeasts", 7426, "belgian.kwmx");
    DefaultRecipe().SetString(7175, "Ann Brewer");
    // FindSchema on the next line is dereferenced at once, so the registration has to come before
    // it; the first Load is only further down.
    KWOptionsData::RegisterSchemas(OptsDb());
    const BSchema& opts = *OptsDb()->FindSchema(7875);
    SetOtherValue(pair, opts);
    // What is in force and what the options say agree, as at start-up.
    SetLbsOzDisplay(Corekit::GetOptions().GetInt(7901) != 0);
    // The value SetOtherValue gave this option cannot last through a save. A reading is changed
    // instead, and the option takes the factor that a first load works out from it.
    if (pair.option == 7533) {
        // The factor is worked out from the readings whenever the dialog saves.
        Corekit::GetOptions().SetDouble(7967, 12);
        auto probe = Load();
        Corekit::GetOptions().SetDouble(7533, probe->Record().GetDouble(7972));
    } else {
        // The other pairs need a matching factor too: the save writes the factor again, and a
        // stale one would make the comparison of the whole options record fail although the option
        // under test was kept.
        Corekit::GetOptions().SetDouble(7533, Load()->Record().GetDouble(7972));
    }
    // Read only now, because for option 7533 the branch above has just replaced the value.
    const wxString expected = OptionText(pair.option);
    // Duplicate makes a record of its own that later saves do not touch. It stays in the database
    // until the test deletes it, as does the recipe's copy below.
    BData before(Options().GetDb(), Options().Duplicate());
    const wxString formats = Digest(Formats()), plugins = Digest(Plugins());
    BData recipeBefore(DocDb(), DefaultRecipe().Duplicate());

    // The record is saved exactly as it was loaded, so any difference found below comes from the
    // transfer itself.
    Load()->TransferOptions(true);

    // The pair's own option is compared by itself first, so that a failure names it; the whole
    // record is compared next to catch a save that disturbs another option.
    EXPECT_EQ(OptionText(pair.option), expected) << "option " << pair.option;
    EXPECT_TRUE(Options().IsEqual(before));
    EXPECT_EQ(Digest(Formats()), formats);
    EXPECT_EQ(Digest(Plugins()), plugins);
    EXPECT_TRUE(DefaultRecipe().IsEqual(recipeBefore));
    before.Delete();
    recipeBefore.Delete();
}

INSTANTIATE_TEST_SUITE_P(EveryPair, OptionsRoundTrip, ::testing::Range<size_t>(0, OptionPairs().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. The step, field and option ids give that, as long as
                             // no two pairs share all three.
                             const OptionPair& pair = OptionPairs()[info.param];
                             return wxString::Format("step%d_field%d_option%d", pair.step, pair.field, pair.option)
                                 .ToStdString();
                         });

class OptionsTransfer : public OptionsTest {};

TEST_F(OptionsTransfer, EveryFieldStartsAtItsOptionsShippedDefault) {
    KWOptionsData::RegisterSchemas(OptsDb());
    const BSchema& opts = *OptsDb()->FindSchema(7875);
    const BSchema& options = *Options().GetSchema();
    for (const OptionPair& pair : OptionPairs()) {
        // Stops the test before a missing option is dereferenced two lines below.
        ASSERT_TRUE(options.HasField(pair.option)) << "no definition of option " << pair.option;
        const BField& field = *opts.FieldById(pair.field);
        const BField& option = *options.FieldById(pair.option);
        switch (pair.kind) {
            case TransferKind::S: EXPECT_EQ(field.defaultText, option.defaultText) << pair.field; break;
            case TransferKind::I: EXPECT_EQ(field.defaultInt, option.defaultInt) << pair.field; break;
            case TransferKind::D: EXPECT_DOUBLE_EQ(field.defaultDouble, option.defaultDouble) << pair.field; break;
            case TransferKind::U:
                // The default is an index, so it is compared through the name it selects. With
                // at(), an index outside the choices throws and fails the test instead of reading
                // past the end.
                EXPECT_EQ(UnitFromText(field.choices.at(field.defaultInt)), option.defaultInt) << pair.field;
                break;
            case TransferKind::A: {
                // The field's default is an amount in the default unit of the pair's unit option,
                // while the option's default is in ounces, so the two can be compared only after a
                // conversion.
                const int unit = options.FieldById(pair.unitOption)->defaultInt;
                // The tolerance is relative: for a default of 640 ounces it is 0.00000064, enough
                // for rounding in the conversion but not for a wrong default.
                EXPECT_NEAR(ConvertUnits(unit, Unit::Oz, field.defaultDouble), option.defaultDouble,
                            1e-9 * option.defaultDouble)
                    << pair.field;
                break;
            }
        }
    }
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    // The problems found are joined into one text, so a failure prints them instead of just a
    // count.
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, AppResourceUses())), "");
}

TEST_F(OptionsTransfer, SpecificGravityGetsAtLeastThreeDecimals) {
    // With gravity choice 0, 2 and 0 decimals are raised to 3 while 4 stays. Choice 1 stores its
    // single decimal unchanged, so the minimum belongs to choice 0 alone.
    struct Case {
        int gravityChoice, decimals, stored;
    } cases[] = {{0, 2, 3}, {0, 0, 3}, {0, 4, 4}, {1, 1, 1}};
    for (const Case& c : cases) {
        auto data = Load();
        data->Record().SetInt(7919, c.gravityChoice);
        data->Record().SetInt(7933, c.decimals);
        data->TransferOptions(true);
        EXPECT_EQ(Options().GetInt(7909), c.stored) << c.gravityChoice << " " << c.decimals;
    }
}

TEST_F(OptionsTransfer, StepAmountsAreStoredInOuncesAndShownInTheChosenUnit) {
    Options().SetInt(7518, Unit::Gal);
    Options().SetDouble(7555, 10);
    auto data = Load();
    data->Record().SetDouble(7936, 0.5);
    data->TransferOptions(true);
    const double stored = Options().GetDouble(7555);
    EXPECT_DOUBLE_EQ(stored, ConvertUnits(Unit::Gal, Unit::Oz, 0.5));
    // An exact comparison on purpose: the user must see 0.5 again, not a neighbour of it left by
    // converting to ounces and back.
    EXPECT_EQ(Load()->Record().GetDouble(7936), 0.5);

    // A new unit is written before the amounts, so the amount shown is converted from it.
    auto litres = Load();
    SetUnitChoice(litres->Record(), 7912, Unit::L);
    litres->Record().SetDouble(7936, 2);
    litres->TransferOptions(true);
    EXPECT_EQ(Options().GetInt(7518), Unit::L);
    const double litresStored = Options().GetDouble(7555);
    EXPECT_DOUBLE_EQ(litresStored, ConvertUnits(Unit::L, Unit::Oz, 2));
    EXPECT_EQ(Load()->Record().GetDouble(7936), 2);
    // Saved again as shown, the amount does not drift through the unequal conversions.
    for (int save = 0; save < 3; ++save) Load()->TransferOptions(true);
    // Compared exactly with the value after the first save, so even a last-digit change over the
    // three saves would fail.
    EXPECT_EQ(Options().GetDouble(7555), litresStored);
}

TEST_F(OptionsTransfer, UnitChoicesFollowUnitCodes) {
    auto data = Load();
    BData& record = data->Record();
    SetUnitChoice(record, 7917, Unit::C);
    wxString shown;
    record.ToString(7917, shown, 0);
    EXPECT_EQ(shown, GetUnitName(Unit::C));
    // A code of another class leaves the choice as it was.
    Options().SetInt(7516, Unit::Kg);
    // The first record was never saved, so its Celsius choice plays no part here. Kilograms match
    // none of the temperature choices, and the fresh record keeps the Fahrenheit it started with.
    auto reloaded = Load();
    reloaded->Record().ToString(7917, shown, 0);
    EXPECT_EQ(shown, GetUnitName(Unit::F));
}

TEST_F(OptionsTransfer, LoadShowsThePoundsAndOuncesDisplayInForce) {
    for (bool inForce : {true, false}) {
        SetLbsOzDisplay(inForce);
        // The option is set to the opposite of the display in force, so the check shows which of
        // the two the load reads.
        Options().SetInt(7901, inForce ? 0 : 1);
        EXPECT_EQ(Load()->Record().GetInt(7922), inForce ? 1 : 0);
    }
    auto data = Load();
    // The loop's last pass left the display off, so it is this save that has to turn it on.
    data->Record().SetInt(7922, 1);
    data->TransferOptions(true);
    EXPECT_TRUE(GetLbsOzDisplay());
    EXPECT_EQ(Options().GetInt(7901), 1);
}

TEST_F(OptionsTransfer, UserReportFormatsComeBackAndSystemFormatsAreNotTouched) {
    OptsDb()->AddReportFormat("Shipped Sheet", "Recipe", 0, "shipped.html", 1, 0);
    AddUserFormat("Brew Sheet", "Recipe", 1, "sheet.html");
    AddUserFormat("Hop List", "Hops", 2, "hops.html");  // from an older formats file
    // Kept as a record id, not a name, so the last check can tell the same record from a new one
    // with equal content.
    const int systemBefore = Formats().TableGetAt(0);
    auto data = Load();
    BData reports(OptsDb(), data->Record().GetLink(8325));
    // Three formats exist, but the shipped one is a system format and must not be listed for
    // editing.
    ASSERT_EQ(reports.TableSize(), 2);
    // A format made in the dialog is a recipe format.
    BData made(OptsDb(), OptsDb()->NewRecordById(8324));
    // Only the name and the file are filled in. The schema name "Recipe" and type 0 expected below
    // have to come from the save.
    made.SetString(8315, "Added");
    made.SetString(8318, "added.html");
    reports.TableAddItem(made.GetId());
    data->TransferOptions(true);

    struct Expected {
        const char* name;
        const char* schemaName;
        int type, system, sort;  // sort -1: as the program numbered it
        const char* file;
    } expected[] = {{"Shipped Sheet", "Recipe", 0, 1, -1, "shipped.html"},
                    {"Added", "Recipe", 0, 0, 1000, "added.html"},
                    {"Brew Sheet", "Recipe", 1, 0, 1000, "sheet.html"},
                    {"Hop List", "Hops", 2, 0, 1000, "hops.html"}};
    BData formats = Formats();
    // Rows with other names are passed over, so this count is what shows a missing or doubled
    // format.
    int found = 0;
    for (int i = 0; i < formats.TableSize(); ++i) {
        BData format(OptsDb(), formats.TableGetAt(i));
        wxString name, schemaName, file;
        format.GetString(BOpts::kFormatName, name);
        for (const Expected& e : expected) {
            if (name != e.name) continue;
            ++found;
            format.GetString(BOpts::kFormatSchemaName, schemaName);
            format.GetString(BOpts::kFormatFile, file);
            EXPECT_EQ(schemaName, e.schemaName) << e.name;
            EXPECT_EQ(format.GetInt(BOpts::kFormatType), e.type) << e.name;
            EXPECT_EQ(format.GetInt(BOpts::kFormatSystem), e.system) << e.name;
            if (e.sort >= 0) EXPECT_EQ(format.GetInt(BOpts::kFormatSort), e.sort) << e.name;
            EXPECT_EQ(file, e.file) << e.name;
        }
    }
    EXPECT_EQ(found, 4);
    EXPECT_EQ(formats.TableGetAt(0), systemBefore) << "system formats come first and stay the same records";
}

TEST_F(OptionsTransfer, AddOnsGoBothWaysAndAnEmptyListEmptiesTheLibrarysTable) {
    AddPlugin("Belgian Yeasts", 7426, "belgian.kwmx");
    AddPlugin("Noble Hops", 7403, "noble.kwmx");
    auto data = Load();
    // This is the dialog's own table in the options database; the installed add-ons live in the
    // document's. Edits made here reach the library only through a save.
    BData listed(OptsDb(), data->Record().GetLink(8345));
    ASSERT_EQ(listed.TableSize(), 2);
    for (int i = 0; i < 2; ++i) {
        // The two tables are compared row by row, so the load has to keep the order as well as the
        // values.
        BData shown(OptsDb(), listed.TableGetAt(i)), installed(DocDb(), Plugins().TableGetAt(i));
        for (int id : {8340, 8339, 8341}) EXPECT_EQ(shown.CompareField(installed, id), 0) << id;
    }
    // With the first row gone, one add-on must be left after the save. A save that only added rows
    // to the library's table would leave more.
    listed.TableDelete(0);
    data->TransferOptions(true);
    ASSERT_EQ(Plugins().TableSize(), 1);
    wxString name;
    BData(DocDb(), Plugins().TableGetAt(0)).GetString(8340, name);
    EXPECT_EQ(name, "Noble Hops");
    listed.ClearTable(false);
    data->TransferOptions(true);
    EXPECT_EQ(Plugins().TableSize(), 0);
}

TEST_F(OptionsTransfer, MenusAndSwatchesFollowOnlyAChange) {
    // The counts add up over the steps. The first step changes both settings, the second repeats
    // it and adds nothing, the third changes only the icons (rebuilds 2), the fourth only the
    // swatches (reloads 2), and the fifth repeats the fourth.
    struct Step {
        int menuIcons, swatches;
        int rebuilds, reloads;  // counted so far
    } steps[] = {{1, 1, 1, 1}, {1, 1, 1, 1}, {0, 1, 2, 1}, {0, 0, 2, 2}, {0, 0, 2, 2}};
    // The setting in force and both options start switched off, so the first step counts as a
    // change of each.
    SetShowMenuIcons(false);
    Options().SetInt(10103, 0);
    Options().SetInt(9829, 0);
    for (const Step& s : steps) {
        auto data = Load();
        data->Record().SetInt(10105, s.menuIcons);
        data->Record().SetInt(9830, s.swatches);
        data->TransferOptions(true);
        EXPECT_EQ(menuRebuilds, s.rebuilds);
        EXPECT_EQ(swatchReloads, s.reloads);
        EXPECT_EQ(GetShowMenuIcons(), s.menuIcons != 0);
    }
    // One entry for each of the five saves, including the second and fifth, which changed nothing.
    EXPECT_EQ(themes.size(), 5u) << "the theme is applied by every save";
}

TEST_F(OptionsTransfer, DefaultRecipeGivesBrewerTypeAndEquipmentEvenOfAWineRecipe) {
    BData recipe = DefaultRecipe();
    recipe.SetString(7175, "Ann Brewer");
    recipe.SetInt(7193, 5);  // wine: beyond the three beer types the choice lists
    // The equipment is a record of its own, reached through the recipe's link, so its name is set
    // there and not on the recipe.
    BData(DocDb(), recipe.GetLink(7179)).SetString(7086, "Carboy 23 L");
    auto data = Load();
    wxString text;
    data->Record().GetString(7955, text);
    EXPECT_EQ(text, "Ann Brewer");
    EXPECT_EQ(data->Record().GetInt(7956), 5);
    data->Record().GetString(7958, text);
    EXPECT_EQ(text, "Carboy 23 L");

    data->Record().SetString(7955, "Bob");
    data->Record().SetInt(7956, 2);
    // The dialog has its own equipment record in the options database. The save has to carry its
    // content over to the recipe's equipment in the document database.
    BData(OptsDb(), data->Record().GetLink(7965)).SetString(7086, "Mash Tun");
    data->TransferOptions(true);
    recipe.GetString(7175, text);
    EXPECT_EQ(text, "Bob");
    EXPECT_EQ(recipe.GetInt(7193), 2);
    // The link is followed again after the save, so the check holds whether the equipment record
    // was changed or another one was linked.
    BData(DocDb(), recipe.GetLink(7179)).GetString(7086, text);
    EXPECT_EQ(text, "Mash Tun");
}

TEST_F(OptionsTransfer, SaveAppliesNumberFormatsAndLibrarySwitches) {
    // The two switches are opposite within each case and both flip in the second, so a setting
    // wired to the wrong switch would show. The empty symbol is applied as "$", though the option
    // itself stays empty.
    struct Case {
        const char* symbol;
        int comma, first, decimals;
        const char* appliedSymbol;
        wxChar point;
    } cases[] = {{"kr", 1, 0, 0, "kr", ','}, {"", 0, 1, 3, "$", '.'}};
    for (const Case& c : cases) {
        auto data = Load();
        BData& r = data->Record();
        r.SetString(8422, c.symbol);
        r.SetInt(8423, c.comma);
        r.SetInt(8424, c.first);
        r.SetInt(9317, c.decimals);
        // The two switches are used again for unrelated settings: one also drives enter and
        // escape, the other the field tips on checks.
        r.SetInt(9308, c.first);
        r.SetInt(8567, c.comma);
        data->TransferOptions(true);
        const NumberFormat& format = Corekit::Get().m_numberFormat;
        EXPECT_EQ(format.currencySymbol, c.appliedSymbol);
        EXPECT_EQ(format.decimalPoint, c.point);
        EXPECT_EQ(format.symbolBeforePositive, c.first != 0);
        EXPECT_EQ(format.symbolBeforeNegative, c.first != 0);
        EXPECT_EQ(format.currencyDecimals, c.decimals);
        EXPECT_EQ(OptionText(8425), c.symbol) << "the option keeps what was typed";
        EXPECT_EQ(Corekit::Get().m_enterEscape, c.first != 0);
        EXPECT_EQ(FieldTipSwitches().onChecks, c.comma != 0);
    }
}

TEST_F(OptionsTransfer, RecipeVersionsAndHopPricesFollowTheirOptions) {
    auto data = Load();
    data->Record().SetInt(8624, 0);
    data->Record().SetInt(8620, 1);
    data->TransferOptions(true);
    EXPECT_EQ(DocDb()->FindSchema(7372)->versionField, 0);
    EXPECT_EQ(DocDb()->FindSchemaByName("Hops")->FieldById(6866)->unitOption, 8631);
    // The same record is saved again with both options turned round, which shows that the schema
    // changes can be undone while the program runs.
    data->Record().SetInt(8624, 1);
    data->Record().SetInt(8620, 0);
    data->TransferOptions(true);
    EXPECT_EQ(DocDb()->FindSchema(7372)->versionField, 8297);
    const BField& price = *DocDb()->FindSchemaByName("Hops")->FieldById(6866);
    // Back on option 7523, the price must also have its unit kind and its stored unit of ounces,
    // not just the option's id.
    EXPECT_EQ(price.unitOption, 7523);
    EXPECT_EQ(price.unitKind, 256);
    EXPECT_EQ(price.storedUnit, Unit::Oz);
}
}  // namespace

namespace options_transfer_test {
using testsupport::Answers;

// The refractometer page works its factor out from a calibration: (sample - water) / Plato of
// the sample's gravity. A sample that reads at or below plain water gives a factor of 0 or less,
// which would divide every later reading by it: the page flags it and OK keeps the stored
// factor, tells the user once and stores the other options. A sample of 10.49 over a water
// reading of 0.5 is 9.99 Brix, which over the saved gravity of 1.041 (10.235 Plato) is 0.976.
TEST_F(OptionsTest, RefractometerFactorNotAboveZeroIsFlaggedAndRefusedOnOk) {
    KWOptionsData::RegisterSchemas(OptsDb());
    struct Calibration {
        const char* what;
        double water, sample;
        bool usable;
    };
    const Calibration calibrations[] = {{"sample above water", 0.5, 10.49, true},
                                        {"sample at water", 2, 2, false},
                                        {"sample below water", 2, 1, false}};
    // Values that are themselves unusable are included: a refused calibration must leave even 0, a
    // negative or a NaN as it is, while a usable one must replace it.
    const double storedFactors[] = {1, 0, -0.5, std::numeric_limits<double>::quiet_NaN()};
    for (const Calibration& c : calibrations) {
        for (double stored : storedFactors) {
            SCOPED_TRACE(wxString::Format("%s, stored factor %g", c.what, stored).ToStdString());
            // Each of the twelve combinations starts with no recorded questions, since the checks
            // below count them.
            Answers().Reset();
            Options().SetDouble(7532, c.water);
            Options().SetDouble(7967, c.sample);
            Options().SetDouble(7968, 1.040);
            Options().SetDouble(7533, stored);
            // The readings have to be in the options before this load, because the page takes them
            // from there.
            auto dialog = Load();
            BData& page = dialog->Record();
            int message = 0;
            const int icon = page.ValidateField(7972, &message);
            EXPECT_EQ(icon, c.usable ? 7383 : 7382);
            EXPECT_EQ(message, c.usable ? 0 : 7979);
            // The gravity is also an input of the factor, so the factor saved has to follow 1.041
            // and not the 1.040 that was loaded.
            page.SetDouble(7970, 1.041);  // another value of the page, stored either way
            // The answer is queued before the save, because the message comes up while the save is
            // running.
            if (!c.usable) Answers().Press(4);

            dialog->TransferOptions(true);

            EXPECT_DOUBLE_EQ(Options().GetDouble(7968), 1.041);
            if (c.usable) {
                EXPECT_NEAR(Options().GetDouble(7533), page.GetDouble(7972), 1e-12);
                // (10.49 - 0.5) / 10.235 is about 0.976. A factor still based on 1.040, about 9.99
                // Plato, would be close to 1.0 and fall outside the tolerance of 0.005.
                EXPECT_NEAR(Options().GetDouble(7533), 9.99 / 10.235, 0.005) << "over Plato(1.041)";
                EXPECT_TRUE(Answers().Asked().empty());
                continue;
            }
            const double kept = Options().GetDouble(7533);
            // NaN is not equal to itself, so a kept NaN needs the second test.
            EXPECT_TRUE(kept == stored || (std::isnan(kept) && std::isnan(stored))) << kept;
            // Stops here if nothing was asked, since the next line reads the first entry. A count
            // of exactly one also rules out telling the user twice.
            ASSERT_EQ(Answers().Asked().size(), 1u);
            EXPECT_EQ(Answers().Asked()[0].message, ResourceText(7979));
        }
    }
}
}  // namespace
