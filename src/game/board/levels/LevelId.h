/*
 * Fixes the number and the spelling of each level in one list. Numbers count up from None = 0, so
 * Magic is 1 and Zoo is 10, until BigCity2 sets the count to 104 and leaves 103 without a name. As
 * saves may hold numbers, a new name belongs at the end, after Italia: one put before Zoo would
 * take over 10 and shift the names from Zoo to ChapterWardrobe by one. A changed spelling would no
 * longer match texts that hold the old one, such as the "id" in a level's document.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// Every level's name. Saves and configurations hold these spellings, and the oldest saves the numbers.
NAMED_ENUM(LevelId, std::int16_t, Beach = -1, None = 0, Magic, Shelter, Home, Plane, Vacation, Gym, Construction,
           Skatepark, NorthPole, Zoo, Interior, Sport, Jungle, Wardrobe, Space, Yoga, Cafe, WildWest, School, Ocean,
           Farm, Dracula, WumpiMusic, Memes, Picnic, Race, MerryGarden, PlayRoom, KPop, FireStantion, Vending, Museum,
           Bags, Makeup, Office, Airport, Garden, Hospital, Vikings, Barbershop, Coffeeshop, Bathroom, Wedding,
           NightCinema, Lab, Pirates, Adventure, WumpyDragon, Dino, SnowResort, Tokyo, Fishing, Fortunia, Camping,
           Desert, Market, Depo, Brain, Parade, Sushi, Circus, Lofi, Greece, Thanksgiving, Onsen, Savanna, Hats,
           Halloween, Underwater, HaloHorns, Hamsters, Aliens, Sweets, GasStation, Indian, Dojo, Pizza, Tattoo, Bridge,
           Police, TvStudio, Pool, BoardGames, Spy, London, Golf, Library, ChapterCoast, ChapterCoffeeshop,
           ChapterHospital, ChapterKPop, ChapterMuseum, ChapterNightCinema, ChapterOffice, ChapterRace, ChapterCafe,
           ChapterConstruction, ChapterMusic, ChapterVacation, ChapterFarm, ChapterInterior, ChapterWardrobe,
           BigCity2 = 104, BigCity3, TeaParty, BeaApiary, Bowling, IceRing, SunRoom, SleepingPig, Park, CozyEvening,
           CatCafe, Astrology, Sandbox, Billiards, HorseFarm, Knitting, UnderWaterWorld, WaterWorld, TropicalIsland,
           Exhibition, Olimp, Egypt, DayOfTheDead, F1, Fighter, GirlsRoom, HauntedHouse, NightRaces, Store, TreeHouse,
           Yeti, SpaceDelivery, Antarctica, Hawaii, JapaneseTemple, MoonLanding, ScoutForest, TokyoStreet, ArtistStudio,
           BreakTime, CandyTournament, Fire, FishingShip, HospitalWorld, MagicRoom, MartialArts, Show, UFOFarm,
           WaitingRoom, WesternTown, ArcadeClub, Cementery, Chef, ClimbingWall, Eruption, FairyTaleWorld, LaundryRoom,
           LittleWanderer, Manor, Mine, MorningFridge, PicnicTravel, RecordingStudio, RoofBuilding, Seamstress,
           StickerBoards, Witch, UnderWaterWorldEvent, ArcadeClubDelivery, SeamstressDelivery, StickerBoardsDelivery,
           WitchDelivery, Pasture, Paleolithic, Tennis, AmazonRealm, FilmSet, ParachutePanic, LochNessHunt,
           AgeofDiscovery, GraffitiRush, PrisonEscape, ConstructionChaos, FinalCollapse, GlitchShell, PCWorkshop,
           Safari, FightClub, CourtMystery, StreetFlex, LuxuryFlex, ToxicSewers, DungeonHall, Adventurer, GhostHunters,
           VirusRun, AlienEncounter, AntiqueShop, FoodRebellion, MysticStorage, Swamp, LostTriangle, HorseRacing,
           PackRush, GarageWorkshop, DiscoFever, Everest, PixelForge, MonkeyGrove, Deck, HorrorAttraction, Dentist,
           Zone51, AmericanCity, Paris, Canada, Spain, Italia);

// The answer goes by the type alone, and the value is not looked at. Names with inner capitals,
// such as NorthPole, rely on it to keep the spelling of the list above.
constexpr bool KeepsCaseInJson(LevelId) {
    return true;
}

} // namespace game
