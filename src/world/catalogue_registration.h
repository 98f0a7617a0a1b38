#pragma once
// The registration operations of the catalogues. Each stores its arguments at index = count and
// counts; the arguments come in the order the catalogue data lists them. Each returns the new index.

#include "core/game_state.h"

#include <array>
#include <string>

namespace xl {

int registerConsole(WorldTables& w, int id, std::string name, int maker, int bits, double licenceFee,
                    int status, double installedBase, int reserveFlag, int growthFactor, int devWork,
                    double devCost, int reserveAmount, std::string description, std::string launchText,
                    int growthWeeks, int growthMomentum);
// Appends a medium to the console registered last.
int registerMedium(WorldTables& w, std::string name, int capacity, double unitCost);

int registerGenre(WorldTables& w, int id, int requiredLibraryLevel, std::string name, int known,
                  int reserveValue, int devWork, double cost);
int registerTheme(WorldTables& w, int id, int ageClass, std::string name, int known, int popularity,
                  int devWork, double cost, std::string sampleTitle1, std::string sampleTitle2,
                  std::string magazine);
// Sets the good-genre list (GameGenre.id values, 0 for none) of the theme registered last.
void registerGoodGenres(WorldTables& w, const std::array<int, kGoodGenreSlots>& genreIds);

void setExperienceEntry(WorldTables& w, int level, int experience);
int registerNamePair(WorldTables& w, std::string familyName, std::string givenName);
int registerSecretary(StaffTables& st, std::string name, int grade, double hireCost, double salary,
                      int portrait, std::string description);
int registerDevComputer(WorldTables& w, int id, std::string name, std::string bitsText, int bits,
                        double price, std::string description);
int registerAdMedium(WorldTables& w, std::string name, double cost);
int registerTargetAge(WorldTables& w, int id, std::string name, int known, int reserveValue, int devWork,
                      double devCost, std::string description);

// Per-level values of a skill, for levels 1, 2 and 3.
using SkillLevelValues = std::array<int, 3>;
int registerSkill(WorldTables& w, int effectKind, std::string name, SkillLevelValues trainingNeed,
                  SkillLevelValues learnCost, SkillLevelValues chargeTicks, SkillLevelValues useCost,
                  double price, int owned, std::string description);
int registerManga(WorldTables& w, std::string title, std::string author, std::string popularityText,
                  int popularityScore, std::string publisher, double rightsFee);
int registerTenantKind(WorldTables& w, std::string name, double price, std::string description);
// The stored rating is ratingBase + index / 100, so no two horses are ever rated alike.
int registerHorse(WorldTables& w, std::string name, int age, int weight, double ratingBase);
int registerJockey(WorldTables& w, std::string name, int value);

} // namespace xl
