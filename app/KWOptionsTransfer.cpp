// Copying between the options dialog's working record and the options record, in a fixed order
// of steps: unit options are written before the step amounts that are converted with them.
#include <algorithm>
#include <vector>

#include "app/KWOptionsData.h"
#include "app/KWOptionsHooks.h"
#include "app/KWOptionsPairs.h"
#include "app/KWOptionsSchemas.h"
#include "app/SecretOptions.h"
#include "brewing/HopsSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "corekit/ui/FieldControls.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"
#include "recipe/Refractometer.h"

namespace {
constexpr const char* kFile = "KWOptions";
// TransferOptions walks the steps 1 to 30, so a pair with a step outside that range would not be
// copied in either direction.
constexpr int kLastStep = 30;
constexpr int kCloseQuestionText = 8024;
constexpr int kRecipeVersionField = 8297;
constexpr int kHopPriceUnitOption = 8631;
constexpr int kMoneyPerUnit = 256;

BData& Options() { return Corekit::GetOptions(); }
int Option(int id) { return Options().GetInt(id); }

// The unit field that shows the unit option's choice.
int UnitFieldOf(int unitOption) {
    // Searches backwards from a unit option to the dialog field that displays it. The first U pair
    // with that option wins, and 0 means that no pair shows it.
    for (const OptionPair& pair : OptionPairs())
        if (pair.kind == TransferKind::U && pair.option == unitOption) return pair.field;
    return 0;
}

// Converting to ounces and back is not exact for every unit; an amount the user left as it was
// shown, in the unit it was shown in, keeps the stored value instead of drifting at every save.
bool StepAmountUnchanged(const BData& record, const BData& loaded, const OptionPair& pair) {
    // Without a snapshot there is nothing to compare with, so the amount counts as changed and is
    // stored.
    if (!loaded.IsValid()) return false;
    const int unitField = UnitFieldOf(pair.unitOption);
    // Number and unit must both match. A 5 left untouched while its unit goes from ounces to grams
    // is another weight and has to be converted again.
    return loaded.GetDouble(pair.field) == record.GetDouble(pair.field) &&
           loaded.GetInt(unitField) == record.GetInt(unitField);
}

// A factor the page's validator flags would divide readings by 0 or less: the stored one stays
// and the user learns why, while the other options are stored as usual.
void SaveRefractometerFactor(double factor) {
    if (IsUsableRefractometerFactor(factor)) {
        Options().SetDouble(RecipeOption::RefractometerFactor, factor);
        return;
    }
    // The refusal is not reported to the caller: the message is shown, the option is left alone
    // and the remaining pairs are still transferred.
    MessageBox(ResourceText(kFactorNotAboveWaterText), "Kettlewise",
               MessageBoxStyle::Ok | MessageBoxStyle::IconError);
}

// Copies one pair: from the dialog's record to the options when save is true, the other way when
// it is false. The snapshot in loaded matters only to amounts (kind A) being saved.
void Transfer(BData& record, const BData& loaded, const OptionPair& pair, bool save) {
    BData& options = Options();
    switch (pair.kind) {
        case TransferKind::S: {
            wxString text;
            (save ? record : options).GetString(save ? pair.field : pair.option, text);
            (save ? options : record).SetString(save ? pair.option : pair.field, text);
            break;
        }
        case TransferKind::I:
            if (save)
                options.SetInt(pair.option, record.GetInt(pair.field));
            else
                record.SetInt(pair.field, options.GetInt(pair.option));
            break;
        case TransferKind::D:
            if (save && pair.option == RecipeOption::RefractometerFactor)
                SaveRefractometerFactor(record.GetDouble(pair.field));
            else if (save)
                options.SetDouble(pair.option, record.GetDouble(pair.field));
            else
                record.SetDouble(pair.field, options.GetDouble(pair.option));
            break;
        case TransferKind::U:
            // The options hold a unit as a code, the record as a choice of its field, so the two
            // meet through the unit's name.
            if (save) {
                wxString name;
                record.ToString(pair.field, name, 0);
                options.SetInt(pair.option, UnitFromText(name));
            } else {
                // A code of another class (a damaged file) leaves the choice as it was.
                const std::vector<wxString>& units = record.GetSchema()->FieldById(pair.field)->choices;
                const wxString name = GetUnitName(options.GetInt(pair.option));
                if (std::find(units.begin(), units.end(), name) != units.end()) record.FromString(pair.field, name, 0);
            }
            break;
        case TransferKind::A: {
            // The unit comes from the options, not from the record. On save the U pair of this
            // unit must therefore already have run, in an earlier step or earlier in the list
            // within the same step; otherwise the new amount would be converted with the old unit.
            // Stored amounts are in ounces: 2 entered in pounds is stored as 32.
            const int unit = options.GetInt(pair.unitOption);
            if (save) {
                if (!StepAmountUnchanged(record, loaded, pair))
                    options.SetDouble(pair.option, ConvertUnits(unit, Unit::Oz, record.GetDouble(pair.field)));
            } else {
                const int decimals = record.GetSchema()->FieldById(pair.field)->decimals;
                record.SetDouble(pair.field, StepAmountShown(options.GetDouble(pair.option), unit, decimals));
            }
            break;
        }
    }
}

// The link may lead to no table, so callers test IsTable before they use the result.
BData TableOf(BDb* db, const BData& record, int fieldId) { return BData(db, record.GetLink(fieldId)); }
}  // namespace

// Sets the choice by the unit's name. Unlike loading a U pair, this does not look the name up in
// the field's choices first, so the caller has to pass a unit that the field lists.
void SetUnitChoice(BData& record, int fieldId, int unitCode) {
    record.FromString(fieldId, GetUnitName(unitCode), 0);
}

// Runs the pairs of one step in the order in which OptionPairs lists them, so that order decides
// between pairs that share a step.
void KWOptionsData::TransferStep(int step, bool save) {
    const BData loaded(m_optsDb, m_snapshot);
    for (const OptionPair& pair : OptionPairs())
        if (pair.step == step) Transfer(m_opts, loaded, pair, save);
}

// Goes through the steps in ascending order for loading and saving alike. Steps without a case of
// their own just copy their pairs. Steps 4, 6, 10, 12, 18, 23, 25, 27, 28 and 30 do special work
// and never copy pairs carrying their own number, so a new pair must not be given one of these.
// Work that reads an option back sees the new value only if the pair storing it ran before.
void KWOptionsData::TransferOptions(bool save) {
    if (!m_opts.IsValid()) return;
    for (int step = 1; step <= kLastStep; ++step) {
        switch (step) {
            case 2:
                TransferStep(step, save);
                // Works on the options record, so it has to follow the pairs of this step that
                // write to it.
                if (save) KeepSecretOptions(Options());
                break;
            case 4:
                if (!save) FillStyleGuideList(m_documentDb);
                break;
            case 6: TransferDefaultRecipe(save); break;
            case 10:
                // Takes the value from the options, so the pair that stores 9307 needs a step
                // below 10 to count in the same save.
                if (save) Corekit::Get().m_enterEscape = Option(9307) > 0;
                break;
            // With two decimals a gravity of 1.048 would read 1.05. The correction goes into the
            // dialog's record, so the pair that stores the decimals must have a later step; 0 to 2
            // become 3, while 4 stays 4.
            case 12:
                // Specific gravity needs three decimals to mean anything.
                if (save && m_opts.GetInt(OptsField::Gravity) == 0 && m_opts.GetInt(OptsField::GravityDecimals) <= 2)
                    m_opts.SetInt(OptsField::GravityDecimals, 3);
                break;
            // Steps 17 and 18 share the pairs numbered 17: loading copies them here, saving copies
            // them in step 18. Either way the LbsOz field and the display setting are brought into
            // line before the pairs are copied.
            case 17:
                if (save) break;
                m_opts.SetInt(OptsField::LbsOz, GetLbsOzDisplay() ? 1 : 0);
                TransferStep(17, false);
                break;
            case 18:
                if (!save) break;
                SetLbsOzDisplay(m_opts.GetInt(OptsField::LbsOz) != 0);
                TransferStep(17, true);
                // Reads its settings back from the options, so the pairs that store them must have
                // run by now.
                ApplyNumberFormats();
                break;
            case 21: {
                // Loading writes only to the dialog's record, so the option can differ afterwards
                // only on a save, and the swatches are reloaded only when that save changed it.
                const int swatchesBefore = Option(9829);
                TransferStep(step, save);
                if (Option(9829) != swatchesBefore) GetOptionsHooks().reloadSwatches(m_documentDb);
                break;
            }
            case 23:
                if (save) GetOptionsHooks().applyTheme(m_opts.GetInt(OptsField::ColorScheme));
                break;
            case 25:
                if (save) ApplyAppearance();
                break;
            case 26:
                TransferStep(step, save);
                if (save) ApplyTipOptions(Options());
                break;
            case 27:
                if (save) {
                    wxString question;
                    GetResourceText(kCloseQuestionText, Fid::ResValue, question);
                    SView::SetCloseQuestion(question, m_opts.GetInt(OptsField::AskClose) != 0);
                }
                break;
            case 28: TransferAddOns(save); break;
            case 30: TransferReportFormats(save); break;
            default: TransferStep(step, save); break;
        }
    }
}

// Exchanges brewer, type and equipment with the default record of the recipe type. Without a
// document database, that type or its default record, nothing is copied.
void KWOptionsData::TransferDefaultRecipe(bool save) {
    BSchema* recipeType = m_documentDb ? m_documentDb->FindSchema(RecipeField::TypeId) : nullptr;
    if (!recipeType || !recipeType->GetDefaultRecord()) return;
    BData recipe(m_documentDb, recipeType->GetDefaultRecord());
    // Source and target swap with the direction, so each field id below has to be chosen with the
    // same save test, or a field of one type would be used on a record of the other.
    BData& from = save ? m_opts : recipe;
    BData& to = save ? recipe : m_opts;
    const int fromBrewer = save ? OptsField::Brewer : RecipeField::Brewer;
    const int toBrewer = save ? RecipeField::Brewer : OptsField::Brewer;
    wxString brewer;
    from.ToString(fromBrewer, brewer, 0);
    to.FromString(toBrewer, brewer, 0);
    // Set as a number: a cider, mead or wine default recipe keeps its type although the
    // dialog's choice lists only the beer types.
    to.SetInt(save ? RecipeField::Type : OptsField::BrewType, from.GetInt(save ? OptsField::BrewType : RecipeField::Type));
    // A dialog record whose layout has no equipment field is finished here, with brewer and type
    // already copied.
    if (!m_opts.GetSchema()->HasField(OptsField::Equipment)) return;
    BData fromEquipment(from.GetDb(), from.GetLink(save ? OptsField::Equipment : RecipeField::Equipment));
    BData toEquipment(to.GetDb(), to.GetLink(save ? RecipeField::Equipment : OptsField::Equipment));
    // The contents go into the record that the target already links to, and the links stay as they
    // are. Both sides need an existing equipment record.
    if (fromEquipment.IsValid() && toEquipment.IsValid()) toEquipment.CopyFromRecord(fromEquipment);
}

// Hands the stored options on to the running program: the unit of hop prices, the document's date
// format and the number format.
void KWOptionsData::ApplyNumberFormats() {
    if (BSchema* hops = m_documentDb ? m_documentDb->FindSchemaByName("Hops") : nullptr) {
        // Option 8621 decides which option supplies the price's unit: 8631 when it is set,
        // otherwise 7523.
        const int unitOption = Option(8621) != 0 ? kHopPriceUnitOption : 7523;
        hops->SetUnitOptions(HopsField::Price, kMoneyPerUnit, Unit::Oz, unitOption, 0);
    }
    if (SFrame* frame = SFrame::GetMainFrame())
        if (auto* document = dynamic_cast<KWDocument*>(frame->document)) document->GetDb().SetDateFormat(Option(9109));
    NumberFormat& format = Corekit::Get().m_numberFormat;
    wxString symbol;
    Options().GetString(8425, symbol);
    format.currencySymbol = symbol.empty() ? wxString("$") : symbol;
    format.decimalPoint = Option(8426) != 0 ? ',' : '.';
    // One option drives both signs, so the symbol stands on the same side of positive and negative
    // amounts.
    format.symbolBeforePositive = format.symbolBeforeNegative = Option(8427) != 0;
    format.currencyDecimals = Option(9316);
}

// Compares the field status and menu icon options with the current state first, so a save that
// leaves them alone does not rebuild the menus.
void KWOptionsData::ApplyAppearance() {
    const bool fieldStatus = Option(10104) != 0;
    if (fieldStatus != GetShowFieldStatus()) SetShowFieldStatus(fieldStatus);
    const bool menuIcons = Option(10103) != 0;
    if (menuIcons != GetShowMenuIcons()) {
        // Set before the rebuild, so that the new menus are made under the new setting.
        SetShowMenuIcons(menuIcons);
        GetOptionsHooks().rebuildMenus(m_documentDb);
    }
    if (BSchema* recipeType = m_documentDb ? m_documentDb->FindSchema(RecipeField::TypeId) : nullptr)
        recipeType->versionField = Option(8623) != 0 ? kRecipeVersionField : 0;
}

// Replaces the whole target table with copies of the source rows: the installed list on save, the
// dialog's list on load. The document database comes from the static s_documentDb here, not from
// m_documentDb as in the other steps.
void KWOptionsData::TransferAddOns(bool save) {
    BDb* documentDb = s_documentDb;
    if (!documentDb) return;
    BData installed(documentDb, documentDb->GetTable(PluginField::TypeId));
    BData listed = TableOf(m_optsDb, m_opts, OptsField::AddOns);
    if (!installed.IsTable() || !listed.IsTable()) return;
    BData& from = save ? listed : installed;
    BData& to = save ? installed : listed;
    // Emptying the target first makes add-ons removed in the dialog disappear on save, and keeps a
    // second load from listing them twice.
    to.ClearTable(false);
    for (int i = 0; i < from.TableSize(); ++i) {
        BData source(from.GetDb(), from.TableGetAt(i));
        // The tables are in different databases, so each row becomes a new record in the target's
        // database instead of having its id added.
        BData copy(to.GetDb(), to.GetDb()->NewRecordById(PluginField::TypeId));
        if (!copy.IsValid()) break;
        copy.CopyField(source, PluginField::Name);
        copy.CopyField(source, PluginField::FileName);
        copy.SetInt(PluginField::TableType, source.GetInt(PluginField::TableType));
        to.TableAddItem(copy.GetId());
    }
}

// The dialog lists only user formats, those whose system field is 0. Saving replaces these from
// the list and keeps the system formats; loading rebuilds the list from them.
void KWOptionsData::TransferReportFormats(bool save) {
    namespace R = ReportsField;
    BData formats(m_optsDb, m_optsDb->GetTable(BOpts::kFormats));
    BData reports = TableOf(m_optsDb, m_opts, OptsField::Reports);
    if (!formats.IsTable() || !reports.IsTable()) return;
    if (save) {
        // Runs backwards because a deletion moves up the rows behind it. Going forwards, deleting
        // row 2 would bring row 3 into its place and the loop would skip it.
        for (int i = formats.TableSize() - 1; i >= 0; --i) {
            BData format(m_optsDb, formats.TableGetAt(i));
            if (format.GetInt(BOpts::kFormatSystem) == 0) formats.TableDeleteItem(format.GetId());
        }
        for (int i = 0; i < reports.TableSize(); ++i) {
            BData report(m_optsDb, reports.TableGetAt(i));
            BData format(m_optsDb, m_optsDb->NewRecordById(BOpts::kFormats));
            if (!format.IsValid()) break;
            wxString text;
            report.GetString(R::Name, text);
            format.SetString(BOpts::kFormatName, text);
            report.GetString(R::SchemaName, text);
            format.SetString(BOpts::kFormatSchemaName, text);
            format.SetInt(BOpts::kFormatType, report.GetInt(R::Type));
            report.GetString(R::File, text);
            format.SetString(BOpts::kFormatFile, text);
            format.SetInt(BOpts::kFormatSystem, 0);
            format.SetInt(BOpts::kFormatSort, 1000);
            formats.TableAddItem(format.GetId());
        }
        // The formats added above share the sort value 1000, so among them the name decides, then
        // the type.
        formats.SortTable({-BOpts::kFormatSystem, BOpts::kFormatSort, BOpts::kFormatName, BOpts::kFormatType});
        return;
    }
    reports.ClearTable(false);
    for (int i = 0; i < formats.TableSize(); ++i) {
        BData format(m_optsDb, formats.TableGetAt(i));
        // System formats never reach the dialog's list, which is why a save can add every listed
        // report as a user format.
        if (format.GetInt(BOpts::kFormatSystem) != 0) continue;
        BData report(m_optsDb, m_optsDb->NewRecordById(R::TypeId));
        if (!report.IsValid()) {
            SAssert(false, kFile, 1480, __DATE__);
            return;
        }
        wxString text;
        format.GetString(BOpts::kFormatName, text);
        report.SetString(R::Name, text);
        // The record type the format was saved with; one without any is a recipe format.
        format.GetString(BOpts::kFormatSchemaName, text);
        if (!text.empty()) report.SetString(R::SchemaName, text);
        report.SetInt(R::Type, format.GetInt(BOpts::kFormatType));
        format.GetString(BOpts::kFormatFile, text);
        report.SetString(R::File, text);
        report.SetInt(R::System, 0);
        reports.TableAddItem(report.GetId());
    }
}
