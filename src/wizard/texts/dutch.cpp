// Dutch texts of the setup wizard.
#include "wizard/text_table.h"

namespace wizard {
namespace {

// Texts 21 and 31 are written twice, as in every language: the second
// wording replaces the first.
constexpr TextEntry kWizardTexts[] = {
    // Install: window title, welcome page, license agreement
    {2, "Installatie van %k63 – een product van Quorin "},
    {3, "Welkom bij de installatie"},
    {7,
        "Een product van Quorin.\n\n"
        "Hiermee wordt “%k63” op uw computer geïnstalleerd.\n"
        "Klik op VOLGENDE om de installatie te starten. Als u “%k63”\n"
        "nu niet wilt installeren, klikt u op ANNULEREN."},
    {8,
        "BELANGRIJK – LEES DIT ZORGVULDIG: DEZE LICENTIEOVEREENKOMST IS EEN RECHTSGELDIGE OVEREENKOMST "
        "TUSSEN U EN QUORIN VOOR HET SOFTWAREPRODUCT NIVELMARK. DOOR DE SOFTWARE TE INSTALLEREN, TE "
        "KOPIËREN OF OP ANDERE WIJZE TE GEBRUIKEN, STEMT U ERMEE IN GEBONDEN TE ZIJN AAN DE VOORWAARDEN "
        "VAN DEZE OVEREENKOMST. ALS U NIET AKKOORD GAAT, INSTALLEER DE SOFTWARE DAN NIET.\n\n"
        "1. Verlening van de licentie\n"
        "Quorin verleent u een niet-exclusieve, niet-overdraagbare licentie om één exemplaar van Nivelmark "
        "te installeren en te gebruiken op één computer tegelijk, voor persoonlijk of zakelijk gebruik. U "
        "mag één reservekopie van de software maken, uitsluitend voor archiveringsdoeleinden.\n\n"
        "2. Eigendom en auteursrecht\n"
        "De software, met inbegrip van de programmacode, documentatie, afbeeldingen en geluiden, is "
        "eigendom van Quorin en haar licentiegevers en wordt beschermd door de auteursrechtwetgeving en "
        "internationale verdragen. De software wordt in licentie gegeven, niet verkocht; deze overeenkomst "
        "geeft u geen eigendomsrecht op de software. Alle rechten die niet uitdrukkelijk worden verleend, "
        "blijven voorbehouden aan Quorin.\n\n"
        "3. Beperkingen\n"
        "Het is niet toegestaan de software aan reverse engineering te onderwerpen, te decompileren of te "
        "disassembleren, behalve voor zover de toepasselijke wetgeving dit uitdrukkelijk toestaat. Evenmin "
        "is het toegestaan de software te verhuren, te leasen, uit te lenen, te verkopen of in sublicentie "
        "te geven, of auteursrechtvermeldingen of productaanduidingen te verwijderen of te wijzigen. U mag "
        "uw serienummer of registratiegegevens niet aan anderen doorgeven.\n\n"
        "4. Titels, sjablonen en voorbeeldinhoud\n"
        "De titels, sjablonen, lettertypen, achtergronden en voorbeeldclips die bij Nivelmark worden "
        "geleverd, mag u gebruiken in uw eigen videoproducties, ook voor commerciële doeleinden. U mag ze "
        "niet afzonderlijk verspreiden en evenmin als onderdeel van een andere verzameling sjablonen of "
        "inhoud.\n\n"
        "5. Updates en uitbreidingspakketten\n"
        "Updates en uitbreidingspakketten die Quorin voor Nivelmark levert, maken deel uit van de software "
        "en vallen onder deze overeenkomst, tenzij ze met eigen voorwaarden worden geleverd. Voor "
        "uitbreidingspakketten is een geïnstalleerde volledige versie van Nivelmark vereist. Een update mag "
        "alleen worden gebruikt door de houder van een licentie voor de versie die ermee wordt "
        "bijgewerkt.\n\n"
        "6. Beperkte garantie\n"
        "Quorin garandeert dat de software gedurende 90 dagen na de aankoopdatum in hoofdzaak werkt zoals "
        "beschreven in de documentatie. Uw enige aanspraak op grond van deze garantie is, naar keuze van "
        "Quorin, herstel of vervanging van de software of terugbetaling van de betaalde prijs. Afgezien van "
        "deze beperkte garantie wordt de software geleverd “in de huidige staat”, zonder enige "
        "garantie.\n\n"
        "7. Beperking van aansprakelijkheid\n"
        "Voor zover de toepasselijke wetgeving dit toestaat, is Quorin niet aansprakelijk voor indirecte "
        "schade, incidentele schade of gevolgschade, waaronder verlies van gegevens, winst of omzet, die "
        "voortvloeit uit het gebruik van of het niet kunnen gebruiken van de software, ook niet als Quorin "
        "op de mogelijkheid van dergelijke schade is gewezen. De aansprakelijkheid van Quorin is in elk "
        "geval beperkt tot de prijs die u voor de software hebt betaald.\n\n"
        "8. Beëindiging\n"
        "Deze licentie blijft van kracht totdat zij wordt beëindigd. U kunt de licentie op elk moment "
        "beëindigen door de software van uw computer te verwijderen. De licentie eindigt automatisch als u "
        "een van de voorwaarden niet naleeft. Bij beëindiging moet u het gebruik van de software staken en "
        "alle kopieën ervan vernietigen, inclusief de reservekopie en eventuele kopieën op andere "
        "media.\n\n"
        "9. Toepasselijk recht\n"
        "Op deze overeenkomst is het recht van toepassing van het land waar Quorin haar statutaire zetel "
        "heeft. Als een bepaling van deze overeenkomst ongeldig wordt verklaard, blijven de overige "
        "bepalingen van kracht. Uw wettelijke rechten als consument worden door deze overeenkomst niet "
        "aangetast."},

    // Uninstall: welcome page and window title
    {15, "%k63 verwijderen"},
    {16,
        "Een product van Quorin.\n\n"
        "Hiermee wordt %k63 van uw computer verwijderd.\n"
        "Klik op VOLGENDE om het verwijderen te starten.\n"
        "Als u %k63 nu niet wilt verwijderen,\n"
        "klikt u op ANNULEREN."},
    {17, "Verwijderen van %k63 – een product van Quorin "},

    // Finish pages of install and uninstall
    {20, "De installatie van %k63 is voltooid."},
    {21, "De installatie van %k63 is voltooid.\n\nUw Quorin-team"},
    {21,
        "De installatie van %k63 is voltooid.\n\n"
        "Wij wensen u veel succes met %k63!\n\n"
        "Uw Quorin-team"},
    {22, "Het verwijderen van %k63 is voltooid."},
    {23,
        "%k5 is van uw systeem verwijderd.\n\n\n"
        "U kunt %k63 of andere producten van Quorin\n"
        "op elk gewenst moment opnieuw installeren."},
    {25, "%k63 %k4 starten"},

    // Update: window title, welcome and finish pages
    {27, "Update voor %k63 installeren – een product van Quorin "},
    {28, "Update voor %k63 installeren"},
    {29,
        "Een product van Quorin.\n\n"
        "Hiermee worden onderdelen van %k63 op uw computer\n"
        "toegevoegd of bijgewerkt.\n"
        "Klik op VOLGENDE om de update te starten.\n"
        "Klik op ANNULEREN als u op dit moment geen wijzigingen\n"
        "in %k63 wilt aanbrengen."},
    {30, "De update van %k63 is voltooid"},
    {31, "%k63 is bijgewerkt.\n\nUw Quorin-team"},
    {31,
        "%k63 is nu geïnstalleerd en bijgewerkt.\n\n"
        "Wij wensen u veel succes met %k63!\n\n"
        "Uw Quorin-team"},

    // Ready pages: install, uninstall, update
    {35, "Bent u klaar om te installeren?"},
    {36, "Installatieconfiguratie:"},
    {37, "Installeren"},
    {38, "Bent u klaar om te verwijderen?"},
    {39, "De volgende stappen worden uitgevoerd:"},
    {40, "Verwijderen starten"},
    {41, "Bent u klaar om de update te installeren?"},
    {42, "De volgende stappen worden uitgevoerd:"},
    {43, "Update starten"},

    // Home page, support e-mail body, extra-pack finish page
    {45, "%k63 – Website openen\n\n%k44"},
    {56, "\n\nGeachte heer, mevrouw,\n...\n\n\n\n<< Vul hier in: telefoonnummer en adres van de afzender >>"},
    {67,
        "De installatie van %k63 is voltooid.\n"
        "Om vertrouwd te raken met het programma, raden wij u aan\n"
        "de zelfstudie door te nemen.\n"
        "Voor uitleg over specifieke begrippen gebruikt u\n"
        "de geïntegreerde Help-functie van het programma.\n\n"
        "Wij wensen u veel succes met %k63!\n\n"
        "Uw Quorin-team"},
    {72, "Stuur ons bij problemen een e-mail..."},
    {93, "%k63 %k4 – Handleiding"},

    // Copy progress
    {99, "%s\n%s\n naar \n%s\n\n%d bestanden voltooid"},
    {100, "%s\n%s\n naar \n%s\n\n%d van %d bestanden voltooid"},
    {101, "Totale grootte berekenen..."},
    {102, "Kopiëren..."},

    // Error requesters
    {103, "Bij het verwerken van\n\n %#s \n\nis de volgende fout opgetreden:\n\n+++ %s (%d) +++\n%s"},
    {104, "\n\nNegeren en doorgaan?"},
    {105, "Kan de map niet maken\n\n %#s \n\n+++ %s (%d) +++\n%s"},
    {106,
        "Bewerking voltooid met %d fouten.\n"
        "Door de huidige situatie kunnen bij de volgende\n"
        "stappen fouten of problemen optreden."},
    {107,
        "De toegang tot het bestand is geweigerd.\n"
        "Controleer voordat u begint of u\n"
        "bevoegd bent om programma's te installeren."},
    {108,
        "Dit bestand is tegen schrijven beveiligd. Schakel de\n"
        "schrijfbeveiliging alleen uit als u zich volledig bewust\n"
        "bent van de mogelijke gevolgen."},
    {109,
        "Het bestand is al in gebruik.\n"
        "Sluit alle geopende programma's waarop deze installatie\n"
        "betrekking heeft voordat u doorgaat."},
    {110, "OK"},
    {111, "Annuleren"},

    // Uninstall progress
    {112, "Map verwijderen\n%s"},
    {113, "Bestand verwijderen\n%s"},
    {114, "Registersleutel verwijderen\n%s"},
    {115, "Registerwaarde verwijderen\n%s"},

    // Progress window
    {116, "Installatie afbreken?"},
    {117, "%k63 – Installatie..."},

    // Destination page
    {118, "Doelmap kiezen"},
    {119, "Beoogd gebruik"},
    {120,
        "Het programma en de bijbehorende gegevens worden\n"
        "naar de vaste schijf geschreven: ca. %k10\n\n"
        "Er wordt automatisch een submap %k1\n"
        "gemaakt.\n\n\n"
        "Kies een doelmap of klik op\n"
        "VOLGENDE om door te gaan."},
    {121, "Bladeren"},
    {122, "Beschikbare ruimte: %LD bytes"},
    {123, "Gekozen doel: %#s"},
    {124, "Kies een vaste schijf met meer ruimte"},
    {125, "Station niet herkend"},
    {126, "Het doelstation is niet gevonden of is geen\ninterne vaste schijf."},
    {127, "Kies een vaste schijf"},
    {128, "Het doel moet een map zijn!"},
    {129, "De stationsletter ontbreekt"},

    // Ready page without jobs
    {130, "Ongeldige bewerking."},
    {131, "Neem zo nodig contact op met de klantenservice\n"},

    // Buttons and labels of the pages
    {132, "Volgende >>"},
    {133, "<< Vorige"},
    {134, "Product"},
    {135, "Copyright"},
    {136, "Licentieovereenkomst"},
    {137, "Ik ga akkoord met de voorwaarden van deze licentieovereenkomst"},

    // Time estimate
    {138, "Nog %0.1f minuten"},
    {139, "Nog %.0f seconden"},
    {140, "   (totaal: %0.1f minuten)"},

    // Support e-mail and finish page buttons
    {141,
        "Voor een snelle oplossing van uw probleem kunt u nu een e-mail\n"
        "naar de fabrikant sturen. Als u bestanden (logboek enz.) aan uw\n"
        "e-mail toevoegt, kan het onderzoek sneller verlopen en kan er snel\n"
        "een oplossing worden gevonden.\n\n"
        "Klik op 'OK' als u nu een e-mail wilt verzenden."},
    {142, "Fout bij het maken van de e-mail.\n\nEr is geen e-mailaccount gevonden."},
    {143, "%k63 starten"},
    {144, "Nieuwste versie van internet..."},
};

// The page that offers other makers' codec packages is in no page sequence;
// its texts are still loaded.
constexpr TextEntry kCodecOfferTexts[] = {
    {156, "Aanbevolen codecs"},
    {157, "Aanvullende codecpakketten"},
    {158, "Voor sommige videoformaten zijn codecs nodig die geen deel uitmaken van Windows."},
    {159, "Geselecteerde codecpakketten installeren"},
    {160, "Overslaan"},
    {161, "Downloaden en installeren"},
    {162,
        "Om sommige van uw videobestanden in %k63 te openen, zijn mogelijk codecs van andere fabrikanten nodig.\n"
        "De onderstaande pakketten worden aanbevolen; ze worden met hun eigen installatieprogramma geïnstalleerd.\n"
        "U kunt ze nu of later installeren."},
};

// Holds the Dutch texts for ids 163 to 210 in ascending order with no duplicate ids. Since only
// the chosen language's step table is written, these ids never fall back to English. The page
// plans also take texts from here: the error title and texts (164, 165, 201), the plug-ins page
// (166, 167) and the close label (200). No entry sets an encoding, so each one uses the default
// UTF-8 of TextEntry.
constexpr TextEntry kStepTexts[] = {
    // Missing installation and plug-in page
    {163, "Afsluiten"},
    {164, "Fout: geen installatie gevonden."},
    {165,
        "De software kan alleen worden bijgewerkt na\n"
        "een volledige installatie.\n\n"
        "Installeer eerst de volledige versie van %k1 [%k4].\n"
        "Als u nog geen volledige versie hebt, kunt u\n"
        "gratis een proefversie downloaden."},
    {166, "Plug-ins kiezen"},
    {167,
        "Met sommige bewerkingsprogramma's kunnen andere programma's zoals Nivelmark\n"
        "rechtstreeks worden geïntegreerd, zodat u eenvoudiger kunt bewerken. De volgende\n"
        "bewerkingsprogramma's met ondersteuning voor plug-ins zijn automatisch op uw systeem\n"
        "gevonden. Schakel het selectievakje in om een plug-in van Nivelmark te installeren."},

    // Install steps
    {168, "Programma %k1 kopiëren naar"},
    {169, "Hoofdprogramma van %k1 kopiëren naar"},
    {170, "Clipart kopiëren naar"},
    {171, "Configuratie voorbereiden"},
    {172, "Bronnen kopiëren naar"},
    {173, "Voorbeelden, workshops... kopiëren naar"},
    {174, "Verwijderen van %k1 voorbereiden"},
    {175, "Registervermeldingen voor de toepassing maken"},
    {176, "Registreren in 'INSTELLINGEN / SOFTWARE'"},
    {177, "Aan het menu Start toevoegen:\n\t%k25"},
    {178, "Pictogram op het bureaublad maken:\n\t%k46"},

    // Uninstall steps
    {179, "%k1 verwijderen\n\t%k19"},
    {180,
        "De registervermelding waarmee %k1 wordt gevonden, bestaat niet. Mogelijk blijven er nog gegevens "
        "op uw systeem achter. Dit heeft echter geen nadelige gevolgen voor uw systeem."},
    {181, "Onderdelen zoals plug-ins verwijderen\n\t"},
    {182, "Mappen van onderdelen in USER verwijderen\n\t"},
    {183, "Sleutels van onderdelen in USER verwijderen\n\t"},
    {184, "Mappen van onderdelen in MACHINE verwijderen\n\t"},
    {185, "Sleutels van onderdelen in MACHINE verwijderen\n\t"},
    {186, "Registervermeldingen van de toepassing verwijderen"},
    {187, "Verwijderen uit 'INSTELLINGEN / SOFTWARE'"},

    // Host plug-ins
    {188, "Plug-in voor Premiere %s"},
    {189, "Premiere-plug-in %k1 kopiëren naar"},
    {190, "Map maken in Premiere"},
    {191, "Register voorbereiden voor de Premiere-plug-in"},
    {192, "Plug-in voor MediaStudio %s"},
    {193, "MediaStudio-plug-in %k1 kopiëren naar"},
    {194, "Plug-in voor VideoStudio %s"},
    {195, "VideoStudio-plug-in %k1 kopiëren naar"},
    {196, "Plug-in voor %s"},
    {197, "Canopus-plug-in %k1 kopiëren naar"},
    {198, "Map maken in Rex"},
    {199, "Register voorbereiden voor de Rex-plug-in"},

    // Finish page close button and missing installation for an extra pack
    {200, "Voltooien"},
    {201,
        "De uitbreiding %k63 vereist een\n"
        "volledige installatie van %k1.\n\n"
        "Installeer eerst de volledige versie van %k1 [%k4].\n"
        "Als u nog geen volledige versie hebt, kunt u\n"
        "gratis een proefversie downloaden."},

    // Registration and further host plug-ins
    {202, "Registeronderdelen verwijderen"},
    {203, "Registreren als DirectX Media-onderdeel.\n(Sony Vegas)"},
    {204, "Onderdelen registreren"},
    {205, "Plug-in voor Pinnacle Edition %s"},
    {206, "Pinnacle Edition-plug-in %k1 kopiëren naar"},
    {207, "Plug-in voor Pinnacle Studio %s"},
    {208, "Pinnacle Studio-plug-in %k1 kopiëren naar"},
    {209, "Plug-in voor Edius %s"},
    {210, "Edius-plug-in %k1 kopiëren naar"},
};

// Code 31 matches the Dutch entry of the language list. LoadLanguageTexts logs this field as the
// chosen language, so a Dutch run writes "nederlands" there.
constexpr LanguageTables kTables{31, kWizardTexts, kCodecOfferTexts, kStepTexts};

}  // namespace

// Returns a constexpr object with static storage, so the spans it holds stay valid for the whole
// run. TablesFor reaches this function through the language list's pointer.
const LanguageTables& DutchTexts() { return kTables; }

}  // namespace wizard
