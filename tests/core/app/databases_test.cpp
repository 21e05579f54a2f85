#include "app/databases.h"

#include <gtest/gtest.h>

#include "base/messages.h"

namespace orvex {
namespace {

// The description is the catalogue's message, so it follows the language; name and years do not.
TEST(Databases, TheCatalogueTextDescribesEachDatabaseInTheCurrentLanguage) {
  EXPECT_EQ(DatabaseCatalogueText(),
            "PVGIS-SARAH3\t2005\t2023\tEurópa, Afrika, Ázsia\n"
            "PVGIS-ERA5\t2005\t2023\taz egész Föld, újraanalízis\n"
            "PVGIS-SARAH2\t2005\t2020\tEurópa, Afrika, Ázsia; csak az 5.2-es API útvonalon "
            "(PVGISApiPath=/api/v5_2)\n"
            "PVGIS-NSRDB\t2005\t2015\tAmerika; csak az 5.2-es API útvonalon "
            "(PVGISApiPath=/api/v5_2)\n");
  SetLanguage(TLanguage::English);
  const std::string english = DatabaseCatalogueText();
  SetLanguage(TLanguage::Hungarian);
  EXPECT_EQ(english.substr(0, english.find('\n') + 1),
            "PVGIS-SARAH3\t2005\t2023\tEurope, Africa, Asia\n");
}

}  // namespace
}  // namespace orvex
