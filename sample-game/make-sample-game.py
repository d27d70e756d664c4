#!/usr/bin/env python3
"""Writes the project's own invented Valdmark II game folder (sample-game/).

Everything here is made up for the program's tests and demonstrations. The
text files are written the way the game writes its own: Windows-1252 bytes with
CR LF line ends. The bitmaps are plain uncompressed BMP files drawn with a few
simple shapes. Only the Python standard library is used.

Run it from anywhere:  python3 sample-game/make-sample-game.py
It rewrites every generated file below the folder that holds this script.
"""

import calendar
import os
import struct

ROOT = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------------------
# Writing text files: Windows-1252, CR LF.
# ---------------------------------------------------------------------------


def write_text(relative, lines):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    with open(path, "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# Localisation. Columns: key; English; Deutsch; Français;
# ---------------------------------------------------------------------------

LANGUAGES = ["English", "Deutsch", "Français"]


def loc_line(key, texts):
    if isinstance(texts, str):
        texts = [texts] * len(LANGUAGES)
    assert len(texts) == len(LANGUAGES), key
    return key + ";" + "".join(t + ";" for t in texts)


MONTHS = [
    ("JANUARY", "January", "Januar", "Janvier"),
    ("FEBRUARY", "February", "Februar", "Février"),
    ("MARCH", "March", "März", "Mars"),
    ("APRIL", "April", "April", "Avril"),
    ("MAY", "May", "Mai", "Mai"),
    ("JUNE", "June", "Juni", "Juin"),
    ("JULY", "July", "Juli", "Juillet"),
    ("AUGUST", "August", "August", "Août"),
    ("SEPTEMBER", "September", "September", "Septembre"),
    ("OCTOBER", "October", "Oktober", "Octobre"),
    ("NOVEMBER", "November", "November", "Novembre"),
    ("DECEMBER", "December", "Dezember", "Décembre"),
]

# FE_DIFFI1 is the easiest setting; the window lists them from 5 down to 1.
DIFFICULTIES = [
    ("FE_DIFFI1", "Very Easy", "Sehr leicht", "Très facile"),
    ("FE_DIFFI2", "Easy", "Leicht", "Facile"),
    ("FE_DIFFI3", "Normal", "Normal", "Normal"),
    ("FE_DIFFI4", "Hard", "Schwer", "Difficile"),
    ("FE_DIFFI5", "Very Hard", "Sehr schwer", "Très difficile"),
]

CAPTIONS = [
    ("EYR_COUNTRY", "Country", "Land", "Pays"),
    ("EYR_R_CATEGORY", "Category", "Kategorie", "Catégorie"),
    ("EYR_CHAPTER_TECH", "Technologies", "Technologien", "Technologies"),
    ("RESEARCH_IRO", "research", "Forschung", "recherche"),
    ("TECHSKILL", "Skill: %.f", "Fähigkeit: %.f", "Compétence : %.f"),
    ("PRIMARYYEAR", "Historical year: %d", "Historisches Jahr: %d", "Année historique : %d"),
]

# The 33 component types (research specialties) and their display names.
COMPONENT_TYPES = [
    ("aeronautics", "Aeronautics", "Luftfahrttechnik", "Aéronautique"),
    ("aircraft_testing", "Aircraft Testing", "Flugerprobung", "Essais en vol"),
    ("artillery", "Artillery", "Artillerie", "Artillerie"),
    ("bomber_tactics", "Bomber Tactics", "Bombertaktik", "Tactique de bombardement"),
    ("carrier_tactics", "Carrier Tactics", "Trägertaktik", "Tactique des porte-avions"),
    ("centralized_execution", "Centralized Execution", "Zentrale Führung", "Exécution centralisée"),
    ("chemistry", "Chemistry", "Chemie", "Chimie"),
    ("combined_arms_focus", "Combined Arms Focus", "Verbundene Waffen", "Armes combinées"),
    ("decentralized_execution", "Decentralized Execution", "Auftragstaktik", "Exécution décentralisée"),
    ("electronics", "Electronics", "Elektronik", "Électronique"),
    ("fighter_tactics", "Fighter Tactics", "Jägertaktik", "Tactique de chasse"),
    ("general_equipment", "General Equipment", "Allgemeine Ausrüstung", "Équipement général"),
    ("individual_courage", "Individual Courage", "Einzelkämpfertum", "Courage individuel"),
    ("industrial_engineering", "Industrial Engineering", "Fertigungstechnik", "Génie industriel"),
    ("infantry_focus", "Infantry Focus", "Infanterieschwerpunkt", "Priorité à l'infanterie"),
    ("large_taskforce_tactics", "Large Taskforce Tactics", "Taktik großer Verbände (See)", "Tactique des grandes escadres"),
    ("large_unit_tactics", "Large Unit Tactics", "Taktik großer Verbände", "Tactique des grandes unités"),
    ("management", "Management", "Verwaltung", "Gestion"),
    ("mathematics", "Mathematics", "Mathematik", "Mathématiques"),
    ("mechanics", "Mechanics", "Mechanik", "Mécanique"),
    ("naval_artillery", "Naval Artillery", "Schiffsartillerie", "Artillerie navale"),
    ("naval_engineering", "Naval Engineering", "Schiffbau", "Génie naval"),
    ("naval_training", "Naval Training", "Marineausbildung", "Instruction navale"),
    ("nuclear_engineering", "Nuclear Engineering", "Kerntechnik", "Génie nucléaire"),
    ("nuclear_physics", "Nuclear Physics", "Kernphysik", "Physique nucléaire"),
    ("piloting", "Piloting", "Flugführung", "Pilotage"),
    ("rocketry", "Rocketry", "Raketentechnik", "Fuséologie"),
    ("seamanship", "Seamanship", "Seemannschaft", "Matelotage"),
    ("small_taskforce_tactics", "Small Taskforce Tactics", "Taktik kleiner Verbände (See)", "Tactique des petites escadres"),
    ("small_unit_tactics", "Small Unit Tactics", "Taktik kleiner Verbände", "Tactique des petites unités"),
    ("submarine_tactics", "Submarine Tactics", "U-Boot-Taktik", "Tactique sous-marine"),
    ("technical_efficiency", "Technical Efficiency", "Technische Effizienz", "Efficacité technique"),
    ("training", "Training", "Ausbildung", "Entraînement"),
]
TYPE_NAMES = [t[0] for t in COMPONENT_TYPES]

MINISTERS = [
    ("NPERSONALITY_RESOURCE_INDUSTRIALIST", "Resource Industrialist", "Rohstoffindustrieller", "Industriel des ressources"),
    ("NPERSONALITY_THEORETICAL_SCIENTIST", "Theoretical Scientist", "Theoretischer Wissenschaftler", "Scientifique théoricien"),
    ("NPERSONALITY_INFANTRY_PROPONENT", "Infantry Proponent", "Befürworter der Infanterie", "Partisan de l'infanterie"),
    ("NPERSONALITY_TANK_PROPONENT", "Tank Proponent", "Befürworter der Panzer", "Partisan des blindés"),
    ("NPERSONALITY_AIR_SUPERIORITY_PROPONENT", "Air Superiority Proponent", "Befürworter der Luftüberlegenheit", "Partisan de la supériorité aérienne"),
    ("NPERSONALITY_BATTLE_FLEET_PROPONENT", "Battle Fleet Proponent", "Befürworter der Schlachtflotte", "Partisan de la flotte de ligne"),
    ("NPERSONALITY_TECHNICAL_SPECIALIST", "Technical Specialist", "Technischer Spezialist", "Spécialiste technique"),
    ("NPERSONALITY_SCHOOL_OF_FIRE_SUPPORT", "School of Fire Support", "Schule der Feuerunterstützung", "École d'appui-feu"),
    ("VLKG_ARMAMENT_MINISTER", "Armament Minister", "Rüstungsminister", "Ministre de l'Armement"),
    ("VLKG_MINISTER_OF_INTELLIGENCE", "Minister of Intelligence", "Geheimdienstminister", "Ministre du Renseignement"),
    ("VLKG_CHIEF_OF_STAFF", "Chief of Staff", "Generalstabschef", "Chef d'état-major"),
]

# ---------------------------------------------------------------------------
# Countries. The last two are invented: one with an accented name and one
# whose name holds a parenthesis.
# ---------------------------------------------------------------------------

COUNTRIES = [
    ("GER", "Germany", "Deutschland", "Allemagne"),
    ("ENG", "United Kingdom", "Vereinigtes Königreich", "Royaume-Uni"),
    ("FRA", "France", "Frankreich", "France"),
    ("USA", "United States", "Vereinigte Staaten", "États-Unis"),
    ("SOV", "Soviet Union", "Sowjetunion", "Union soviétique"),
    ("ITA", "Italy", "Italien", "Italie"),
    ("JAP", "Japan", "Japan", "Japon"),
    ("NRV", "Ñorvalia", "Ñorvalien", "Ñorvalie"),
    ("VES", "Vesland (Nord)", "Vesland (Nord)", "Vesland (Nord)"),
]

# ---------------------------------------------------------------------------
# Technologies. Nine category files in the order of the browser's category
# list; technology ids are category * 1000 + 10 * n, their five components
# follow with id + 1 .. id + 5.
# A component is (type, difficulty, double_time, English name); a name written
# with quotes is stored in the file as a quoted literal, not a key.
# ---------------------------------------------------------------------------


class Tech:
    def __init__(self, tid, names, year, components, required=(), bonus=0,
                 one_line_effects=False, literal_name=False, picture=4):
        self.id = tid
        self.names = names if isinstance(names, tuple) else (names, names, names)
        self.year = year
        self.components = components
        self.required = required
        self.bonus = bonus
        self.one_line_effects = one_line_effects
        self.literal_name = literal_name
        self.picture = picture  # bits a pixel of its picture; 0 = no picture file


CATEGORIES = [
    # (file, key, names, background file, colour)
    ("air_doctrine_tech.txt", "TECH_AD_NAME", ("Air Doctrine", "Luftdoktrin", "Doctrine aérienne"),
     "bg_techdetail_air_doctrine.bmp", (70, 110, 160)),
    ("aircraft_tech.txt", "TECH_AIRCRAFT_NAME", ("Aircraft", "Flugzeuge", "Aviation"),
     "bg_techdetail_air.bmp", (90, 140, 190)),
    ("armor_tech.txt", "TECH_ARMOR_NAME", ("Armor", "Panzer", "Blindés"),
     "bg_techdetail_tanks.bmp", (120, 110, 70)),
    ("industry_tech.txt", "TECH_INDUSTRY_NAME", ("Industry", "Industrie", "Industrie"),
     "bg_techdetail_industry.bmp", (130, 90, 60)),
    ("infantry_tech.txt", "TECH_INFANTRY_NAME", ("Infantry", "Infanterie", "Infanterie"),
     "bg_techdetail_infantry.bmp", (100, 120, 80)),
    ("land_doctrine_tech.txt", "TECH_LD_NAME", ("Land Doctrine", "Landdoktrin", "Doctrine terrestre"),
     "bg_techdetail_land_doctrine.bmp", (110, 100, 90)),
    ("naval_tech.txt", "TECH_NAVAL_NAME", ("Naval", "Marine", "Marine"),
     "bg_techdetail_naval.bmp", (50, 80, 130)),
    ("naval_doctrine_tech.txt", "TECH_ND_NAME", ("Naval Doctrine", "Marinedoktrin", "Doctrine navale"),
     "bg_techdetail_naval_doctrine.bmp", (40, 90, 110)),
    ("secret_weapons_tech.txt", "TECH_SW_NAME", ("Secret Weapons", "Geheimwaffen", "Armes secrètes"),
     "bg_techdetail_secret.bmp", (90, 60, 110)),
]

TECHS = {
    "air_doctrine_tech.txt": [
        Tech(1010, ("Interceptor Doctrine", "Abfangjägerdoktrin", "Doctrine d'interception"), 1936, [
            ("fighter_tactics", 3, False, "Ground Controlled Interception"),
            ("piloting", 4, False, "Formation Flying"),
            ("centralized_execution", 4, False, "Sector Command Rooms"),
            ("management", 3, False, "Squadron Rotation"),
            ("training", 2, False, "Gunnery Schools")], picture=24),
        Tech(1020, ("Close Air Support", "Luftnahunterstützung", "Appui aérien rapproché"), 1938, [
            ("bomber_tactics", 4, False, "Forward Air Controllers"),
            ("decentralized_execution", 5, False, "Liaison Officers"),
            ("piloting", 4, False, "Low-Level Attack"),
            ("electronics", 5, True, "Air-Ground Radio Net"),
            ("training", 3, False, "Target Marking")], required=(1010,)),
        Tech(1030, ("Strategic Bombing", "Strategischer Luftkrieg", "Bombardement stratégique"), 1940, [
            ("bomber_tactics", 6, True, "Night Navigation"),
            ("mathematics", 5, False, "Bomb Sight Tables"),
            ("centralized_execution", 6, False, "Bomber Streams"),
            ("electronics", 7, False, "Pathfinder Beacons"),
            ("management", 5, False, "Target Selection Boards")], required=(1010, 1020)),
    ],
    "aircraft_tech.txt": [
        Tech(2010, ("Monoplane Fighter", "Eindecker-Jäger", "Chasseur monoplan"), 1936, [
            ("aeronautics", 4, False, "Stressed Skin Wing"),
            ("mechanics", 4, False, "Retractable Undercarriage"),
            ("aircraft_testing", 3, False, "Spin Trials"),
            ("artillery", 3, False, "Wing Guns"),
            ("piloting", 2, False, "Conversion Course")]),
        Tech(2020, ("Twin-Engine Bomber", "Zweimotoriger Bomber", "Bombardier bimoteur"), 1937, [
            ("aeronautics", 5, False, "Twin Nacelles"),
            ("mechanics", 5, True, "Engine Synchronisation"),
            ("aircraft_testing", 4, False, "Load Trials"),
            ("bomber_tactics", 4, False, "Bomb Bay Layout"),
            ("general_equipment", 3, False, "Crew Oxygen")], required=(2010,)),
        # Its required list names a naval technology last, so it starts a new
        # branch of the tree.
        Tech(2030, ("Naval Dive Bomber", "Marine-Sturzkampfflugzeug", "Bombardier en piqué embarqué"), 1939, [
            ("aeronautics", 5, False, "Dive Brakes"),
            ("carrier_tactics", 5, False, "Deck Landing Hook"),
            ("aircraft_testing", 6, False, "Pull-Out Trials"),
            ("naval_training", 4, False, "Carrier Qualification"),
            ("mechanics", 4, False, "Folding Wings")], required=(2010, 7010)),
        Tech(2040, ("Jet Engine", "Strahltriebwerk", "Turboréacteur"), 1943, [
            ("aeronautics", 8, True, "Axial Compressor"),
            ("chemistry", 7, False, "Heat-Resistant Alloys"),
            ("mechanics", 7, False, "Turbine Blades"),
            ("aircraft_testing", 8, False, "Flame-Out Trials"),
            ("mathematics", 6, False, "Airflow Calculations")], required=(2030,), picture=0),
    ],
    "armor_tech.txt": [
        Tech(3010, ("Light Tank", "Leichter Panzer", "Char léger"), 1936, [
            ("mechanics", 3, False, "Leaf Spring Bogies"),
            ("artillery", 3, False, "Turret Machine Gun"),
            ("industrial_engineering", 3, False, "Riveted Hull"),
            ("general_equipment", 2, False, "Periscopes"),
            ("training", 2, False, "Crew Drill")]),
        Tech(3020, ("Medium Tank", "Mittlerer Panzer", "Char moyen"), 1938, [
            ("mechanics", 5, False, "Torsion Bar Suspension"),
            ("artillery", 5, False, "Medium Velocity Gun"),
            ("industrial_engineering", 4, False, "Welded Hull"),
            ("electronics", 4, False, "Tank Radio"),
            ("combined_arms_focus", 4, False, "Platoon Tactics")], required=(3010,)),
        Tech(3030, ("Heavy Tank", "Schwerer Panzer", "Char lourd"), 1940, [
            ("mechanics", 7, True, "Interleaved Road Wheels"),
            ("artillery", 6, False, "High Velocity Gun"),
            ("industrial_engineering", 6, False, "Face-Hardened Plate"),
            ("general_equipment", 5, False, "Gun Stabiliser"),
            ("large_unit_tactics", 5, False, "Breakthrough Battalions")], required=(3020,)),
        # Its last required technology is the infantry "Field Gun": a new root.
        Tech(3040, ("Tank Destroyer", "Jagdpanzer", "Chasseur de chars"), 1941, [
            ("artillery", 6, False, "Long Barrel Mount"),
            ("mechanics", 5, False, "Low Silhouette Chassis"),
            ("industrial_engineering", 5, False, "Sloped Armour"),
            ("small_unit_tactics", 4, False, "Ambush Drill"),
            ("general_equipment", 4, False, "Optical Rangefinder")], required=(3020, 5030)),
        Tech(3050, ("Assault Gun", "Sturmgeschütz", "Canon d'assaut"), 1942, [
            ("artillery", 5, False, "Casemate Mount"),
            ("mechanics", 5, False, "Reinforced Chassis"),
            ("industrial_engineering", 5, False, "Bolted Add-On Armour"),
            ("infantry_focus", 4, False, "Infantry Support Drill"),
            ("general_equipment", 3, False, "Smoke Dischargers")], required=(3040,), picture=0),
    ],
    "industry_tech.txt": [
        Tech(4010, ("Research Institutes", "Forschungsinstitute", "Instituts de recherche"), 1936, [
            ("management", 3, False, "University Grants"),
            ("mathematics", 3, False, "Statistical Offices"),
            ("technical_efficiency", 4, False, "Standard Laboratories"),
            ("industrial_engineering", 3, False, "Patent Exchange"),
            ("chemistry", 3, False, "Materials Testing")], bonus=5),
        Tech(4020, ("Mechanised Production", "Mechanisierte Fertigung", "Production mécanisée"), 1937, [
            ("industrial_engineering", 4, False, "Assembly Lines"),
            ("mechanics", 4, False, "Machine Tools"),
            ("management", 4, False, "Shift Planning"),
            ("technical_efficiency", 5, True, "Time and Motion Studies"),
            ("general_equipment", 3, False, "Conveyor Belts")], required=(4010,)),
        Tech(4030, ("Computing Machinery", "Rechenmaschinen", "Machines à calculer"), 1940, [
            ("mathematics", 6, False, "Punched Card Tabulators"),
            ("electronics", 6, True, "Relay Logic"),
            ("mechanics", 5, False, "Gear Calculators"),
            ("management", 4, False, "Computing Bureaus"),
            ("technical_efficiency", 5, False, "Programme Libraries")], required=(4010, 4020), bonus=10),
        # Written with the whole effects block on one line, as some modders do:
        # the program reads no research bonus from such a line.
        Tech(4040, "Radar & Sonar Fusion", 1944, [
            ("electronics", 8, True, "Valve Arrays"),
            ("mathematics", 7, False, "Signal Theory"),
            ("naval_engineering", 6, False, "Hull Transducers"),
            ("technical_efficiency", 6, False, "Plotting Tables"),
            ("management", 5, False, "Liaison Staff")], required=(4030,), bonus=5,
            one_line_effects=True, literal_name=True, picture=0),
    ],
    "infantry_tech.txt": [
        Tech(5010, ("Infantry Rifle", "Infanteriegewehr", "Fusil d'infanterie"), 1936, [
            ("general_equipment", 2, False, "Bolt Action"),
            ("mechanics", 3, False, "Stripper Clips"),
            ("chemistry", 3, False, "Smokeless Powder"),
            ("infantry_focus", 2, False, "Marksmanship"),
            ("training", 2, False, "Field Craft")]),
        Tech(5020, ("Light Mortar", "Leichter Granatwerfer", "Mortier léger"), 1937, [
            ("artillery", 3, False, "Smooth Bore Tube"),
            ("general_equipment", 3, False, "Base Plate"),
            ("chemistry", 4, False, "Fin-Stabilised Bomb"),
            ("mathematics", 3, False, "Range Tables"),
            ("small_unit_tactics", 3, False, "Mortar Sections")], required=(5010,)),
        # The example used throughout the program's tests: year 1938, types
        # artillery 4, mechanics 4, chemistry 5, electronics 3 (double time),
        # general_equipment 6.
        Tech(5030, ("Field Gun", "Feldkanone", "Canon de campagne"), 1938, [
            ("artillery", 4, False, "Split Trail Carriage"),
            ("mechanics", 4, False, "Recoil Buffer"),
            ("chemistry", 5, False, "Shell Fillings"),
            ("electronics", 3, True, "Sound Ranging"),
            ("general_equipment", 6, False, "\"Zünder & Züge\"")], required=(5010, 5020), picture=24),
        # Requires the mortar, which lies between its root and the gun listed
        # just before it: a further child of the same root.
        Tech(5040, ("Semi-Automatic Rifle", "Selbstladegewehr", "Fusil semi-automatique"), 1939, [
            ("mechanics", 5, False, "Gas Operation"),
            ("general_equipment", 4, False, "Detachable Magazine"),
            ("industrial_engineering", 4, False, "Stamped Receiver"),
            ("infantry_focus", 3, False, "Fire Team Drill"),
            ("individual_courage", 3, False, "Assault Training")], required=(5020,)),
        Tech(5050, ("Paratrooper Equipment", "Fallschirmjägerausrüstung", "Équipement de parachutiste"), 1940, [
            ("general_equipment", 5, False, "Static Line Parachutes"),
            ("individual_courage", 5, True, "Jump Training"),
            ("piloting", 4, False, "Transport Drop Zones"),
            ("small_unit_tactics", 5, False, "Vertical Envelopment"),
            ("aircraft_testing", 4, False, "Container Drops")], required=(1020,)),
    ],
    "land_doctrine_tech.txt": [
        Tech(6010, ("Infantry Warfare", "Infanteriekampf", "Guerre d'infanterie"), 1936, [
            ("infantry_focus", 3, False, "Fire and Movement"),
            ("small_unit_tactics", 3, False, "Squad Leaders"),
            ("training", 2, False, "Route Marches"),
            ("individual_courage", 3, False, "Trench Raids"),
            ("management", 3, False, "Divisional Staff")]),
        Tech(6020, ("Mobile Warfare", "Bewegungskrieg", "Guerre de mouvement"), 1938, [
            ("combined_arms_focus", 5, False, "Armoured Spearheads"),
            ("decentralized_execution", 5, False, "Mission Orders"),
            ("large_unit_tactics", 4, False, "Corps Manoeuvres"),
            ("electronics", 4, False, "Command Vehicles"),
            ("mechanics", 4, False, "Recovery Units")], required=(6010,)),
        Tech(6030, ("Combined Arms Warfare", "Gefecht der verbundenen Waffen", "Guerre interarmes"), 1941, [
            ("combined_arms_focus", 6, True, "Battle Groups"),
            ("large_unit_tactics", 6, False, "Operational Reserves"),
            ("centralized_execution", 5, False, "Fire Plans"),
            ("training", 4, False, "Joint Exercises"),
            ("management", 5, False, "Staff Colleges")], required=(6020,)),
    ],
    "naval_tech.txt": [
        Tech(7010, ("Destroyer Escort", "Geleitzerstörer", "Escorteur"), 1936, [
            ("naval_engineering", 3, False, "Geared Turbines"),
            ("naval_artillery", 3, False, "Dual-Purpose Guns"),
            ("seamanship", 3, False, "Convoy Station Keeping"),
            ("electronics", 4, False, "Hydrophones"),
            ("naval_training", 2, False, "Depth Charge Drill")]),
        Tech(7020, ("Light Cruiser", "Leichter Kreuzer", "Croiseur léger"), 1937, [
            ("naval_engineering", 4, False, "Armoured Deck"),
            ("naval_artillery", 5, False, "Triple Turrets"),
            ("seamanship", 4, False, "Long Range Patrols"),
            ("mechanics", 4, False, "High Pressure Boilers"),
            ("small_taskforce_tactics", 4, False, "Scouting Line")], required=(7010,)),
        Tech(7030, ("Fleet Carrier", "Flottenträger", "Porte-avions d'escadre"), 1940, [
            ("naval_engineering", 7, True, "Hangar Deck"),
            ("carrier_tactics", 6, False, "Deck Park"),
            ("aeronautics", 5, False, "Catapults"),
            ("large_taskforce_tactics", 5, False, "Carrier Screens"),
            ("seamanship", 5, False, "Flight Deck Crews")], required=(7020, 2030)),
        Tech(7040, ("Submarine Snorkel", "Schnorchel", "Schnorchel de sous-marin"), 1942, [
            ("naval_engineering", 6, False, "Induction Mast"),
            ("submarine_tactics", 6, False, "Submerged Transit"),
            ("mechanics", 5, False, "Float Valve"),
            ("electronics", 5, False, "Radar Warning Receiver"),
            ("naval_training", 4, False, "Crew Endurance")], required=(7010,)),
    ],
    "naval_doctrine_tech.txt": [
        Tech(8010, ("Fleet in Being", "Flotte in Bereitschaft", "Flotte de dissuasion"), 1936, [
            ("large_taskforce_tactics", 3, False, "Battle Line"),
            ("naval_training", 3, False, "Fleet Exercises"),
            ("seamanship", 3, False, "Night Fighting"),
            ("centralized_execution", 3, False, "Admiralty Plot"),
            ("naval_artillery", 3, False, "Fire Distribution")]),
        Tech(8020, ("Carrier Task Force", "Trägerkampfgruppe", "Groupe aéronaval"), 1939, [
            ("carrier_tactics", 5, False, "Strike Coordination"),
            ("large_taskforce_tactics", 5, False, "Circular Formation"),
            ("decentralized_execution", 4, False, "Task Group Commanders"),
            ("electronics", 5, False, "Fighter Direction"),
            ("naval_training", 4, False, "Deck Drill")], required=(8010, 7030)),
        Tech(8030, ("Wolfpack Tactics", "Rudeltaktik", "Tactique de meute"), 1940, [
            ("submarine_tactics", 5, False, "Contact Shadowing"),
            ("small_taskforce_tactics", 5, False, "Patrol Lines"),
            ("decentralized_execution", 5, False, "Pack Leaders"),
            ("electronics", 4, True, "Short Signal Codes"),
            ("seamanship", 4, False, "Surface Attacks at Night")], required=(8010,)),
    ],
    "secret_weapons_tech.txt": [
        Tech(9010, ("Applied Rocketry", "Angewandte Raketentechnik", "Fuséologie appliquée"), 1938, [
            ("rocketry", 6, False, "Liquid Fuel Motors"),
            ("chemistry", 5, False, "Oxidiser Storage"),
            ("mathematics", 5, False, "Trajectory Computation"),
            ("mechanics", 5, False, "Turbo Pumps"),
            ("aircraft_testing", 4, False, "Static Firings")]),
        Tech(9020, ("Guided Missile", "Lenkflugkörper", "Missile guidé"), 1943, [
            ("rocketry", 8, True, "Gyroscopic Guidance"),
            ("electronics", 7, False, "Radio Command Link"),
            ("aeronautics", 6, False, "Supersonic Fins"),
            ("mathematics", 7, False, "Control Theory"),
            ("industrial_engineering", 6, False, "Dispersed Assembly")], required=(9010,)),
        Tech(9030, ("Nuclear Research Institute", "Kernforschungsinstitut", "Institut de recherche nucléaire"), 1941, [
            ("nuclear_physics", 7, False, "Fission Experiments"),
            ("mathematics", 6, False, "Cross-Section Tables"),
            ("chemistry", 6, False, "Isotope Separation"),
            ("management", 5, False, "Scientific Councils"),
            ("nuclear_engineering", 6, False, "Heavy Water Supply")], required=(9010,), bonus=5),
        Tech(9040, ("Nuclear Reactor", "Kernreaktor", "Réacteur nucléaire"), 1944, [
            ("nuclear_engineering", 9, True, "Graphite Pile"),
            ("nuclear_physics", 8, False, "Chain Reaction Control"),
            ("chemistry", 7, False, "Uranium Metal"),
            ("technical_efficiency", 6, False, "Remote Handling"),
            ("electronics", 6, False, "Neutron Counters")], required=(9030,), picture=0),
    ],
}

# ---------------------------------------------------------------------------
# Research teams: file -> [(tag, [(id, name, picture, skill, start, end,
# [specialties]), ...]), ...]. Pictures: one true-colour, the others 8 or 4 bits a pixel;
# a picture name in MISSING_PICTURES has no file.
# ---------------------------------------------------------------------------

TEAM_FILES = {
    "teams_allies.csv": [
        ("ENG", [
            (201, "Harwick Aero Works", "eng_harwick", 6, 1936, 1947,
             ["aeronautics", "aircraft_testing", "piloting", "mechanics"]),
            # Specialty written with a capital letter, as some files do: it
            # matches "electronics" components but has no icon of its own.
            (202, "Bramley Signals Laboratory", "eng_bramley", 7, 1937, 1946,
             ["Electronics", "mathematics", "technical_efficiency"]),
            (203, "Thornbury Naval Yard", "eng_thornbury", 5, 1936, 1945,
             ["naval_engineering", "naval_artillery", "seamanship", "naval_training", "carrier_tactics"]),
        ]),
        ("FRA", [
            (301, "Société d'Études Aéronautiques", "fra_sea", 5, 1936, 1941,
             ["aeronautics", "aircraft_testing", "fighter_tactics"]),
            (302, "Ateliers Mécaniques de Vérac", "fra_verac", 6, 1936, 1944,
             ["mechanics", "artillery", "industrial_engineering", "general_equipment"]),
            (303, "Laboratoire Chimique Lérins", "fra_lerins", 4, 1938, 1947,
             ["chemistry", "nuclear_physics"]),
        ]),
    ],
    "teams_ger.csv": [
        ("GER", [
            # The team of the program's worked example: skill 5, artillery and
            # mechanics, available from 1936 to 1945.
            (101, "Kessler Geschützbau", "ger_kessler", 5, 1936, 1946,
             ["artillery", "mechanics"]),
            (102, "Brandt & Söhne", "ger_brandt", 6, 1936, 1944,
             ["industrial_engineering", "management", "mechanics", "general_equipment", "technical_efficiency"]),
            # Available from 1938 up to, not including, 1942.
            (103, "Französische Forschungsgruppe", "ger_ffg", 4, 1938, 1942,
             ["chemistry", "electronics", "mathematics"]),
            # Its picture file does not exist: the window shows team_noimage.bmp.
            (104, "Luftfahrtinstitut Größenhain", "ger_groessenhain", 7, 1936, 1947,
             ["aeronautics", "aircraft_testing", "piloting", "fighter_tactics"]),
            (105, "Raketenversuchsstelle Nordstrand", "ger_nordstrand", 9, 1940, 1947,
             ["rocketry", "nuclear_physics", "nuclear_engineering", "chemistry", "mathematics"]),
            (106, "Marinewerft Ostküste", "ger_ostkueste", 3, 1936, 1940,
             ["naval_engineering", "naval_artillery", "seamanship", "submarine_tactics"]),
            (107, "Heeresschule Wendorf", "ger_wendorf", 2, 1936, 1947,
             ["infantry_focus", "small_unit_tactics", "training", "individual_courage", "combined_arms_focus"]),
        ]),
    ],
    "teams_others.csv": [
        ("SOV", [
            (401, "Bureau 17 Kirovsk", "sov_bureau17", 6, 1936, 1947,
             ["mechanics", "artillery", "industrial_engineering", "large_unit_tactics"]),
            (402, "Institute Volkhov", "sov_volkhov", 4, 1937, 1947,
             ["rocketry", "chemistry", "mathematics"]),
        ]),
        ("ITA", [
            (501, "Officine Varesane", "ita_varesane", 5, 1936, 1943,
             ["aeronautics", "mechanics", "naval_engineering"]),
        ]),
        ("JAP", [
            (601, "Nakaseki Arsenal", "jap_nakaseki", 6, 1936, 1946,
             ["naval_engineering", "naval_artillery", "carrier_tactics", "seamanship", "submarine_tactics"]),
        ]),
        ("NRV", [
            (701, "Taller Ñandú", "nrv_nandu", 3, 1936, 1947,
             ["general_equipment", "infantry_focus", "training"]),
        ]),
        ("VES", [
            (801, "Vesland Polytechnic", "ves_poly", 4, 1936, 1947,
             ["mathematics", "electronics", "management", "chemistry"]),
        ]),
    ],
}
MISSING_PICTURES = {"ger_groessenhain"}
TRUE_COLOUR_TEAM_PICTURES = {"ger_kessler"}

# ---------------------------------------------------------------------------
# Scenarios and saved games.
# ---------------------------------------------------------------------------

SCENARIO_NAMES = [
    ("SCEN_1936_PRELUDE", "1936 - Prelude", "1936 - Vorspiel", "1936 - Prélude"),
    ("SCEN_1938_THAW", "1938 - The Spring Thaw", "1938 - Tauwetter", "1938 - Le Dégel"),
    ("SCEN_1941_SUMMER", "1941 - Summer of Steel", "1941 - Stahlsommer", "1941 - L'Été d'acier"),
    ("SCEN_TUTORIAL", "Tutorial", "Einführung", "Didacticiel"),
]


def eug_lines(name_line, start, end, technology_off=False):
    """A scenario or saved game as the start-date reader expects it."""
    year, month, day, hour = start
    lines = [
        "# Valdmark II scenario file (sample game, invented)",
        name_line,
        "",
        "globaldata = {",
        "\tstartdate = {",
        "\t\tyear = %d" % year,
        "\t\tmonth = %s" % month,
        "\t\tday = %d" % day,
        "\t\thour = %d" % hour,
        "\t}",
        "\tenddate = {",
        "\t\tyear = %d" % end[0],
        "\t\tmonth = %s" % end[1],
        "\t\tday = %d" % end[2],
        "\t}",
        "\trules = {",
        "\t\tdiplomacy = yes",
    ]
    if technology_off:
        lines.append("\t\ttechnology = no")
    lines += [
        "\t}",
        "}",
        "",
        "country = {",
        "\ttag = GER",
        "\tname = \"not read: the start date ends above\"",
        "\tcapital = 1",
        "}",
    ]
    return lines


# ---------------------------------------------------------------------------
# Text files.
# ---------------------------------------------------------------------------


def write_settings():
    write_text("settings.cfg", [
        "# language column of config\\*.csv: 0 English, 1 Deutsch, 2 Français",
        "0",
        "1024",
        "768",
    ])


def write_localisation():
    header = "# Key;" + "".join(l + ";" for l in LANGUAGES)
    lines = [header, "# Window captions, months and difficulties of the sample game", ""]
    lines += [loc_line(k, list(t)) for k, *t in CAPTIONS]
    lines += [loc_line(k, list(t)) for k, *t in MONTHS]
    lines += [loc_line(k, list(t)) for k, *t in DIFFICULTIES]
    lines += ["", "# Research specialties"]
    lines += [loc_line("RT_" + k.upper(), list(t)) for k, *t in COMPONENT_TYPES]
    lines += ["", "# Ministers and their offices"]
    lines += [loc_line(k, list(t)) for k, *t in MINISTERS]
    write_text("config/text.csv", lines)

    lines = [header, "# Technology categories, technologies and their components"]
    for _, key, names, _, _ in CATEGORIES:
        lines.append(loc_line(key, list(names)))
    for file_name, *_ in CATEGORIES:
        lines.append("")
        for tech in TECHS[file_name]:
            if not tech.literal_name:
                lines.append(loc_line("TECH_APP_%d_NAME" % tech.id, list(tech.names)))
            for n, (_, _, _, name) in enumerate(tech.components, start=1):
                if not name.startswith('"'):
                    lines.append(loc_line("TECH_CMP_%d_NAME" % (tech.id + n), name))
    write_text("config/tech_names.csv", lines)

    lines = [header, "# Countries and scenarios"]
    lines += [loc_line(k, list(t)) for k, *t in COUNTRIES]
    lines.append("")
    lines += [loc_line(k, list(t)) for k, *t in SCENARIO_NAMES]
    write_text("config/world.csv", lines)


def write_countries():
    lines = ["Country;Capital;Remarks;"]
    capitals = {"GER": 1, "ENG": 2, "FRA": 3, "USA": 4, "SOV": 5, "ITA": 6, "JAP": 7, "NRV": 8, "VES": 9}
    for tag, *_ in COUNTRIES:
        lines.append("%s;%d;sample;" % (tag, capitals[tag]))
    lines.append("END;;;")
    write_text("db/country.csv", lines)


def tech_file_lines(category):
    file_name, key, names, _, _ = category
    lines = [
        "# %s technologies of the sample game (invented)" % names[0],
        "",
        "technology = {",
        "\tname = %s" % key,
        "\tdesc = %s_DESC" % key[:-5],
    ]
    for tech in TECHS[file_name]:
        name = '"%s"' % tech.names[0] if tech.literal_name else "TECH_APP_%d_NAME" % tech.id
        lines += [
            "",
            "\tapplication = {",
            "\t\tid = %d" % tech.id,
            "\t\tname = %s" % name,
            "\t\tdesc = TECH_APP_%d_DESC" % tech.id,
            "\t\tyear = %d" % tech.year,
        ]
        for n, (ctype, difficulty, double, cname) in enumerate(tech.components, start=1):
            cname_value = cname if cname.startswith('"') else "TECH_CMP_%d_NAME" % (tech.id + n)
            lines += [
                "\t\tcomponent = {",
                "\t\t\tid = %d" % (tech.id + n),
                "\t\t\tname = %s" % cname_value,
                "\t\t\ttype = %s" % ctype,
                "\t\t\tdifficulty = %d" % difficulty,
            ]
            if double:
                lines.append("\t\t\tdouble_time = yes")
            lines.append("\t\t}")
        if tech.required:
            lines.append("\t\trequired = { %s }" % " ".join(str(r) for r in tech.required))
        if tech.one_line_effects:
            lines.append("\t\teffects = { command = { type = research_mod value = %d } }" % tech.bonus)
        else:
            lines.append("\t\teffects = {")
            if tech.bonus:
                lines.append("\t\t\tcommand = { type = research_mod value = %d }" % tech.bonus)
            lines.append("\t\t\tcommand = { type = activate which = %d }" % (tech.id + 10))
            lines.append("\t\t}")
        lines.append("\t}")
    lines.append("}")
    return lines


def write_techs():
    for category in CATEGORIES:
        write_text("db/tech/" + category[0], tech_file_lines(category))


def write_teams():
    for file_name, blocks in TEAM_FILES.items():
        lines = []
        for tag, teams in blocks:
            lines.append(tag + ";" * 12)
            for tid, name, picture, skill, start, end, specialties in teams:
                slots = (specialties + [""] * 5)[:5]
                fields = [str(tid), name, picture, str(skill), str(start), str(end)] + slots + ["x"]
                lines.append(";".join(fields))
        write_text("db/tech/teams/" + file_name, lines)


def write_research_constants():
    write_text("db/misc.txt", [
        "# Miscellaneous constants of the sample game (invented values)",
        "# Each section lists bare values, one a line.",
        "",
        "economy = {",
        "\t0.25\t# consumer goods share",
        "\t1.5",
        "}",
        "",
        "research = {",
        "\t2.0\t\t# blueprint bonus",
        "\t-0.001",
        "}",
        "",
        "combat = {",
        "\t0.8",
        "}",
    ])
    write_text("db/difficulty.csv", [
        "# Difficulty table: label;very hard;hard;normal;easy;very easy;",
        "# research speed per difficulty is given in percent",
        "ic;-20;-10;0;10;20;",
        "manpower;-15;-5;0;5;15;",
        "research;-10;-5;0;5;10;",
        "supplies;-20;-10;0;10;20;",
    ])


def set_mtime(relative, year, month, day, hour, minute):
    stamp = calendar.timegm((year, month, day, hour, minute, 0))
    os.utime(os.path.join(ROOT, relative), (stamp, stamp))


def write_scenarios():
    write_text("scenarios/1936_prelude.eug",
               eug_lines("name = SCEN_1936_PRELUDE", (1936, "january", 0, 0), (1947, "december", 29)))
    write_text("scenarios/1938_thaw.eug",
               eug_lines("name = SCEN_1938_THAW", (1938, "march", 14, 6), (1947, "december", 29)))
    write_text("scenarios/1941_summer.eug",
               eug_lines("name = \"SCEN_1941_SUMMER\"", (1941, "june", 21, 3), (1947, "december", 29)))
    write_text("scenarios/tutorial.eug",
               eug_lines("name = SCEN_TUTORIAL", (1936, "may", 0, 12), (1936, "december", 29),
                         technology_off=True))
    write_text("scenarios/save games/Autumn campaign.eug",
               eug_lines("name = \"Autumn campaign\"", (1939, "september", 0, 0), (1947, "december", 29)))
    write_text("scenarios/save games/Quicksave.eug",
               eug_lines("name = \"Quicksave\"", (1940, "may", 9, 5), (1947, "december", 29)))
    set_mtime("scenarios/save games/Autumn campaign.eug", 2024, 3, 1, 12, 0)
    set_mtime("scenarios/save games/Quicksave.eug", 2024, 9, 15, 18, 30)


# ---------------------------------------------------------------------------
# Bitmaps.
# ---------------------------------------------------------------------------

GREEN = (0, 255, 0)  # drawn as transparent by the program


class Canvas:
    def __init__(self, width, height, colour):
        self.w, self.h = width, height
        self.px = [[colour] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x1)):
                row[x] = c

    def frame(self, x0, y0, x1, y1, c):
        self.rect(x0, y0, x1, y0 + 1, c)
        self.rect(x0, y1 - 1, x1, y1, c)
        self.rect(x0, y0, x0 + 1, y1, c)
        self.rect(x1 - 1, y0, x1, y1, c)

    def ellipse(self, cx, cy, rx, ry, c):
        for y in range(int(cy - ry), int(cy + ry) + 1):
            for x in range(int(cx - rx), int(cx + rx) + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, c)

    def polygon(self, points, c):
        ys = [p[1] for p in points]
        for y in range(max(0, int(min(ys))), min(self.h, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    xs.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(round(a)), int(round(b))):
                    self.put(x, y, c)

    def text(self, x, y, s, c, scale=3):
        """Digits and a few letters in a 3 x 5 pixel font."""
        for ch in s:
            glyph = FONT.get(ch)
            if glyph:
                for gy, bits in enumerate(glyph):
                    for gx, bit in enumerate(bits):
                        if bit == "#":
                            self.rect(x + gx * scale, y + gy * scale,
                                      x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 4 * scale


FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    "?": ["###", "..#", ".##", "...", ".#."],
}


def write_bmp(relative, canvas, depth):
    """Uncompressed bottom-up BMP of 24, 8 or 4 bits a pixel."""
    w, h = canvas.w, canvas.h
    if depth == 24:
        palette = b""
        stride = (w * 3 + 3) & ~3
        rows = []
        for y in range(h - 1, -1, -1):
            row = bytearray()
            for r, g, b in canvas.px[y]:
                row += bytes((b, g, r))
            row += b"\0" * (stride - len(row))
            rows.append(bytes(row))
    else:
        colours = sorted({c for row in canvas.px for c in row})
        assert len(colours) <= (1 << depth), (relative, len(colours))
        index = {c: i for i, c in enumerate(colours)}
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
        palette += b"\0" * (4 * ((1 << depth) - len(colours)))
        stride = ((w * depth + 31) // 32) * 4
        rows = []
        for y in range(h - 1, -1, -1):
            indices = [index[c] for c in canvas.px[y]]
            row = bytearray()
            if depth == 8:
                row += bytes(indices)
            else:
                for i in range(0, w, 2):
                    hi = indices[i]
                    lo = indices[i + 1] if i + 1 < w else 0
                    row.append((hi << 4) | lo)
            row += b"\0" * (stride - len(row))
            rows.append(bytes(row))
    pixels = b"".join(rows)
    offset = 14 + 40 + len(palette)
    colours_used = 0 if depth == 24 else (1 << depth)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, depth, 0, len(pixels), 2835, 2835,
                       colours_used, 0)
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def shade(c, f):
    return tuple(max(0, min(255, int(v * f))) for v in c)


def category_background(colour):
    """134 x 283: a vertical gradient in the category's colour with a frame."""
    cv = Canvas(134, 283, colour)
    dark, light = shade(colour, 0.35), shade(colour, 1.25)
    for y in range(283):
        t = y / 282.0
        base = mix(light, dark, t)
        for x in range(134):
            # A faint diagonal weave so the panel does not look flat.
            f = 1.0 + (0.06 if (x + y) % 8 < 2 else 0.0) - 0.1 * abs(x - 67) / 67.0
            cv.px[y][x] = shade(base, f)
    cv.frame(0, 0, 134, 283, shade(colour, 1.6))
    cv.frame(3, 3, 131, 280, shade(colour, 0.25))
    return cv


def tech_picture(category_index, tech):
    """210 x 162 on pure green: a simple sign of the category and the id."""
    cv = Canvas(210, 162, GREEN)
    body = CATEGORIES[category_index][4]
    hi, lo = shade(body, 1.5), shade(body, 0.5)
    n = (tech.id // 10) % 10  # vary the drawing a little within a category
    kind = category_index
    if kind in (0, 1):  # aircraft seen from above
        cv.polygon([(105, 20), (115, 60), (190, 75 + n * 3), (190, 88), (115, 88), (112, 125),
                    (135, 138), (135, 146), (75, 146), (75, 138), (98, 125), (95, 88),
                    (20, 88), (20, 75 + n * 3), (95, 60)], body)
        cv.polygon([(105, 28), (110, 58), (100, 58)], hi)
    elif kind in (2, 5):  # tank
        cv.rect(30, 90, 180, 125, body)
        cv.rect(60, 65 - n * 2, 140, 92, hi)
        cv.rect(135, 72, 200, 80, lo)
        for wx in range(45, 180, 27):
            cv.ellipse(wx, 128, 12, 12, lo)
    elif kind == 3:  # factory
        cv.rect(20, 80, 190, 140, body)
        for i in range(4):
            cv.polygon([(20 + i * 42, 80), (62 + i * 42, 80), (62 + i * 42, 55)], hi)
        cv.rect(150, 20 + n * 4, 166, 80, lo)
    elif kind == 4:  # gun on wheels
        cv.polygon([(40, 120), (175, 55 - n * 3), (181, 64 - n * 3), (50, 128)], body)
        cv.rect(70, 95, 120, 120, hi)
        cv.ellipse(95, 125, 22, 22, lo)
        cv.ellipse(95, 125, 8, 8, hi)
    elif kind in (6, 7):  # ship
        cv.polygon([(15, 100), (195, 100), (170, 135), (35, 135)], body)
        cv.rect(75, 70 - n * 3, 135, 100, hi)
        cv.rect(95, 45 - n * 3, 108, 70, lo)
    else:  # rocket
        cv.polygon([(105, 10), (125, 45), (125, 130), (85, 130), (85, 45)], hi)
        cv.polygon([(85, 95), (60, 140), (85, 130)], body)
        cv.polygon([(125, 95), (150, 140), (125, 130)], body)
        cv.ellipse(105, 70, 9, 9, lo)
    cv.text(8, 8, str(tech.id), (255, 255, 255))
    return cv


def no_image_picture():
    cv = Canvas(210, 162, GREEN)
    grey, dark = (150, 150, 150), (80, 80, 80)
    cv.rect(40, 25, 170, 137, grey)
    cv.frame(40, 25, 170, 137, dark)
    cv.text(87, 58, "?", dark, scale=9)
    return cv


def team_picture(seed, true_colour):
    """105 x 105 head-and-shoulders silhouette on a coloured ground."""
    grounds = [(60, 70, 90), (90, 60, 50), (50, 80, 60), (80, 80, 50), (70, 50, 80)]
    ground = grounds[seed % len(grounds)]
    cv = Canvas(105, 105, ground)
    if true_colour:
        for y in range(105):
            for x in range(105):
                cv.px[y][x] = shade(ground, 0.6 + 0.8 * (105 - y) / 105.0 - 0.002 * x)
    coat = [(40, 40, 45), (70, 75, 60), (90, 80, 70), (30, 40, 70)][seed % 4]
    skin = [(225, 190, 160), (200, 160, 130), (235, 205, 180)][seed % 3]
    cv.polygon([(12, 105), (22, 78), (52, 68), (83, 78), (93, 105)], coat)
    cv.ellipse(52, 45, 19, 23, skin)
    cv.rect(33, 20, 71, 28, shade(coat, 1.4))
    cv.frame(0, 0, 105, 105, (20, 20, 20))
    return cv


def team_no_image():
    cv = Canvas(105, 105, (110, 110, 110))
    cv.polygon([(12, 105), (22, 78), (52, 68), (83, 78), (93, 105)], (70, 70, 70))
    cv.ellipse(52, 45, 19, 23, (90, 90, 90))
    cv.text(41, 31, "?", (200, 200, 200), scale=6)
    cv.frame(0, 0, 105, 105, (30, 30, 30))
    return cv


def write_pictures():
    for cat in CATEGORIES:
        write_bmp("GFX/Interface/" + cat[3], category_background(cat[4]), 24)
    for index, cat in enumerate(CATEGORIES):
        for tech in TECHS[cat[0]]:
            if tech.picture:
                write_bmp("GFX/Interface/tech/%d.bmp" % tech.id, tech_picture(index, tech), tech.picture)
    write_bmp("GFX/Interface/tech/noimage.bmp", no_image_picture(), 4)
    write_bmp("GFX/Interface/tech/team_noimage.bmp", team_no_image(), 8)
    seed = 0
    for blocks in TEAM_FILES.values():
        for _, teams in blocks:
            for team in teams:
                picture = team[2]
                seed += 1
                if picture in MISSING_PICTURES:
                    continue
                true_colour = picture in TRUE_COLOUR_TEAM_PICTURES
                depth = 24 if true_colour else (8 if seed % 2 else 4)
                write_bmp("GFX/Interface/pics/%s.bmp" % picture, team_picture(seed, true_colour), depth)


def check_data():
    types = set(TYPE_NAMES)
    ids = set()
    for cat in CATEGORIES:
        for tech in TECHS[cat[0]]:
            assert len(tech.components) == 5, tech.id
            assert all(c[0] in types for c in tech.components), tech.id
            assert tech.id not in ids
            ids.add(tech.id)
    for tech_list in TECHS.values():
        for tech in tech_list:
            assert all(r in ids for r in tech.required), tech.id
    for blocks in TEAM_FILES.values():
        for _, teams in blocks:
            for team in teams:
                assert all(s.lower() in types for s in team[6]) and len(team[6]) <= 5, team


def main():
    check_data()
    write_settings()
    write_localisation()
    write_countries()
    write_techs()
    write_teams()
    write_research_constants()
    write_scenarios()
    write_pictures()


if __name__ == "__main__":
    main()
