/*
 * Checks that AddUnitChoice adds an integer choice field with the unit names of a class, and adds
 * nothing for a class without a list. The field's name comes from the resource database in the
 * global Corekit object, so SetUp installs a small one before a schema is used and TearDown puts
 * the former one back for later tests.
 */
#include <gtest/gtest.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"

namespace unit_choice_test {
// A resource database that names the option fields used here.
class UnitChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = Corekit::Get().m_resource;
        auto* resources = new BResource;
        BData fields(resources, resources->GetTable(BResource::kFields));
        for (auto [rid, name] : {std::pair{kTemperatureChoice, "temp_unit"}, {kRefractionChoice, "refraction_unit"},
                                 {kTimeChoice, "time_unit"}, {kWeightChoice, "weight_unit"}}) {
            BData field(resources, resources->FindSchema(BResource::kFields));
            field.SetString(Fid::ResName, name);
            field.SetInt(BResource::kRidField, rid);
            fields.TableAppend(field.GetId());
        }
        // Runs after the fields are appended, so that their RIDs can be looked up.
        resources->RemapIds(BResource::kFields);
        Corekit::Get().m_resource = resources;
        m_schema = new BSchema(&m_db, 7000, "Options");
    }
    void TearDown() override {
        // Deletes the database made in SetUp, which the global still points to; restoring the
        // pointer first would delete the saved one instead.
        delete Corekit::Get().m_resource;
        Corekit::Get().m_resource = m_saved;
    }

    // The field must already have been added, since the pointer is used unchecked.
    std::vector<wxString> Choices(int id) const { return m_schema->FieldById(id)->choices; }

    static constexpr int kTemperatureChoice = 7516;
    static constexpr int kRefractionChoice = 7520;
    static constexpr int kTimeChoice = 7521;
    static constexpr int kWeightChoice = 7517;
    BResource* m_saved = nullptr;
    BDb m_db;
    BSchema* m_schema = nullptr;
};

TEST_F(UnitChoiceTest, ListsPerClass) {
    ASSERT_NE(m_schema->AddUnitChoice(kTemperatureChoice, UnitClass::Temperature), nullptr);
    ASSERT_NE(m_schema->AddUnitChoice(kRefractionChoice, UnitClass::Refraction), nullptr);
    ASSERT_NE(m_schema->AddUnitChoice(kWeightChoice, UnitClass::Weight), nullptr);
    EXPECT_EQ(Choices(kTemperatureChoice), (std::vector<wxString>{"C", "F", "K"}));
    EXPECT_EQ(Choices(kRefractionChoice), (std::vector<wxString>{"Brix", "RI", "SG"}));
    EXPECT_EQ(Choices(kWeightChoice), (std::vector<wxString>{"kg", "lb", "oz", "g", "mg", "pkg", "100g"}));

    const BField* field = m_schema->FieldById(kWeightChoice);
    EXPECT_EQ(field->type, FieldInt);
    EXPECT_TRUE(field->flags & FieldChoice);
    EXPECT_EQ(field->name, "weight_unit");
    EXPECT_EQ(field->defaultInt, 0);
}

TEST_F(UnitChoiceTest, ClassesWithoutAListAddNothing) {
    for (int unitClass : {UnitClass::None, UnitClass::Time, 3, 2048}) {
        EXPECT_EQ(m_schema->AddUnitChoice(kTimeChoice, unitClass), nullptr) << unitClass;
    }
    EXPECT_FALSE(m_schema->HasField(kTimeChoice));
    // Only the reserved fields are counted, so a refused class leaves no half-made field behind.
    EXPECT_EQ(m_schema->GetFieldCount(), BSchema::kReservedFieldCount);
}

TEST_F(UnitChoiceTest, SecondCallReusesTheSameLists) {
    m_schema->AddUnitChoice(kRefractionChoice, UnitClass::Refraction);
    auto* other = new BSchema(&m_db, 7001, "More");
    other->AddUnitChoice(kRefractionChoice, UnitClass::Refraction);
    EXPECT_EQ(other->FieldById(kRefractionChoice)->choices, Choices(kRefractionChoice));
    // Two schemas share one database here. Filling the list again for the second would give six
    // names instead of three.
    EXPECT_EQ(Choices(kRefractionChoice).size(), 3u);  // not filled twice
}
}  // namespace
