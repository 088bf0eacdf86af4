// German texts of the setup wizard.
#include "wizard/text_table.h"

namespace wizard {
namespace {

// Texts 21 and 31 are written twice: the second wording replaces the first.
constexpr TextEntry kWizardTexts[] = {
    // Install: window title and welcome page
    {2, "Installation von %k63 – ein Quorin-Produkt "},
    {3, "Willkommen zur Installation"},
    {7,
        "Ein Quorin-Produkt.\n\n"
        "Dieses Programm installiert „%k63“ auf Ihrem Computer.\n"
        "Klicken Sie auf WEITER, um die Installation zu starten. Wenn Sie\n"
        "„%k63“ jetzt nicht installieren möchten, klicken Sie auf ABBRECHEN."},

    // License agreement
    {8,
        "WICHTIG – BITTE SORGFÄLTIG LESEN: DIESE LIZENZVEREINBARUNG IST EIN RECHTSVERBINDLICHER VERTRAG "
        "ZWISCHEN IHNEN UND QUORIN ÜBER DAS SOFTWAREPRODUKT NIVELMARK. INDEM SIE DIE SOFTWARE INSTALLIEREN, "
        "KOPIEREN ODER AUF ANDERE WEISE NUTZEN, ERKLÄREN SIE SICH MIT DEN BEDINGUNGEN DIESER VEREINBARUNG "
        "EINVERSTANDEN. WENN SIE NICHT EINVERSTANDEN SIND, INSTALLIEREN SIE DIE SOFTWARE NICHT.\n\n"
        "1. Lizenzeinräumung\n"
        "Quorin räumt Ihnen eine nicht ausschließliche, nicht übertragbare Lizenz ein, eine Kopie von "
        "Nivelmark auf jeweils einem Computer für private oder geschäftliche Zwecke zu installieren und zu "
        "nutzen. Die Software wird lizenziert, nicht verkauft. Sie dürfen eine Sicherungskopie der Software "
        "ausschließlich zu Archivzwecken anfertigen.\n\n"
        "2. Eigentum und Urheberrecht\n"
        "Die Software einschließlich Programmcode, Dokumentation, Bildern und Klängen ist Eigentum von Quorin "
        "und deren Lizenzgebern und durch Urheberrechtsgesetze und internationale Verträge geschützt. Diese "
        "Vereinbarung verschafft Ihnen kein Eigentum an der Software; alle nicht ausdrücklich eingeräumten "
        "Rechte bleiben Quorin vorbehalten.\n\n"
        "3. Einschränkungen\n"
        "Sie dürfen die Software nicht zurückentwickeln (Reverse Engineering), dekompilieren oder "
        "disassemblieren, es sei denn, das anwendbare Recht erlaubt dies ausdrücklich. Sie dürfen die "
        "Software nicht vermieten, verleasen, verleihen, verkaufen oder unterlizenzieren und keine "
        "Urheberrechtshinweise oder Produktkennzeichnungen entfernen oder verändern. Sie dürfen Ihre "
        "Seriennummer und Ihre Registrierungsdaten nicht an Dritte weitergeben.\n\n"
        "4. Titel, Vorlagen und Beispielinhalte\n"
        "Die mit Nivelmark gelieferten Titel, Vorlagen, Schriften, Hintergründe und Beispielclips dürfen Sie "
        "in Ihren eigenen Videoproduktionen verwenden, auch in kommerziellen. Sie dürfen sie jedoch weder "
        "einzeln noch als Teil einer anderen Sammlung von Vorlagen oder Inhalten weitergeben.\n\n"
        "5. Updates und Erweiterungspakete\n"
        "Updates und Erweiterungspakete, die Quorin für Nivelmark bereitstellt, sind Bestandteil der Software "
        "und unterliegen dieser Vereinbarung, sofern ihnen keine eigenen Bedingungen beiliegen. "
        "Erweiterungspakete setzen eine installierte Vollversion von Nivelmark voraus. Ein Update darf nur "
        "vom Inhaber einer Lizenz für die Version genutzt werden, die es aktualisiert.\n\n"
        "6. Eingeschränkte Gewährleistung\n"
        "Quorin gewährleistet für einen Zeitraum von 90 Tagen ab Kaufdatum, dass die Software im "
        "Wesentlichen wie in ihrer Dokumentation beschrieben funktioniert. Ihr einziger Anspruch aus dieser "
        "Gewährleistung besteht nach Wahl von Quorin in der Nachbesserung oder dem Ersatz der Software oder "
        "in der Erstattung des gezahlten Preises. Abgesehen von dieser eingeschränkten Gewährleistung wird "
        "die Software „wie besehen“ und ohne jegliche Gewährleistung bereitgestellt.\n\n"
        "7. Haftungsbeschränkung\n"
        "Soweit nach anwendbarem Recht zulässig, haftet Quorin nicht für mittelbare Schäden, Neben- oder "
        "Folgeschäden, einschließlich Datenverlust, entgangenem Gewinn oder Geschäftsausfall, die aus der "
        "Nutzung oder der Unmöglichkeit der Nutzung der Software entstehen, selbst wenn Quorin auf die "
        "Möglichkeit solcher Schäden hingewiesen wurde. In jedem Fall ist die Haftung von Quorin auf den "
        "Preis beschränkt, den Sie für die Software bezahlt haben.\n\n"
        "8. Beendigung\n"
        "Diese Lizenz gilt, bis sie beendet wird. Sie können sie jederzeit beenden, indem Sie die Software "
        "von Ihrem Computer entfernen. Sie endet automatisch, wenn Sie gegen eine ihrer Bestimmungen "
        "verstoßen. Mit der Beendigung müssen Sie die Nutzung der Software einstellen und alle Kopien "
        "vernichten, einschließlich der Sicherungskopie und aller Kopien auf anderen Datenträgern.\n\n"
        "9. Anwendbares Recht\n"
        "Diese Vereinbarung unterliegt dem Recht des Landes, in dem sich der eingetragene Sitz von Quorin "
        "befindet. Sollte eine Bestimmung dieser Vereinbarung unwirksam sein, bleiben die übrigen "
        "Bestimmungen wirksam. Ihre gesetzlichen Rechte als Verbraucher werden durch diese Vereinbarung "
        "nicht berührt."},

    // Uninstall: welcome page, window title
    {15, "%k63 entfernen"},
    {16,
        "Ein Quorin-Produkt.\n\n"
        "Dieses Programm entfernt %k63 von Ihrem Computer.\n"
        "Klicken Sie auf WEITER, um die Deinstallation zu starten.\n"
        "Wenn Sie %k63 jetzt nicht entfernen möchten,\n"
        "klicken Sie auf ABBRECHEN."},
    {17, "Deinstallation von %k63 – ein Quorin-Produkt "},

    // Finish pages of install and uninstall, start-menu entry
    {20, "Die Installation von %k63 ist abgeschlossen."},
    {21, "Die Installation von %k63 ist abgeschlossen.\n\nIhr Quorin-Team"},
    {21,
        "Die Installation von %k63 ist abgeschlossen.\n\n"
        "Wir wünschen Ihnen viel Erfolg mit %k63!\n\n"
        "Ihr Quorin-Team"},
    {22, "Die Deinstallation von %k63 ist abgeschlossen."},
    {23,
        "%k5 wurde von Ihrem System entfernt.\n\n\n"
        "Sie können %k63 oder andere Quorin-Produkte\n"
        "jederzeit wieder installieren."},
    {25, "%k63 %k4 starten"},

    // Update: window title, welcome and finish pages
    {27, "Update für %k63 installieren – ein Quorin-Produkt "},
    {28, "%k63 – Update installieren"},
    {29,
        "Ein Quorin-Produkt.\n\n"
        "Dieses Programm fügt Teile von %k63 auf Ihrem Computer\n"
        "hinzu oder aktualisiert sie.\n"
        "Klicken Sie auf WEITER, um das Update zu starten.\n"
        "Klicken Sie auf ABBRECHEN, wenn Sie jetzt keine Änderungen an\n"
        "%k63 vornehmen möchten."},
    {30, "Die Update-Installation von %k63 ist abgeschlossen"},
    {31, "%k63 wurde aktualisiert.\n\nIhr Quorin-Team"},
    {31,
        "%k63 wurde installiert und aktualisiert.\n\n"
        "Wir wünschen Ihnen viel Erfolg mit %k63!\n\n"
        "Ihr Quorin-Team"},

    // Ready pages
    {35, "Bereit zur Installation?"},
    {36, "Installationseinstellungen:"},
    {37, "Installieren"},
    {38, "Bereit zur Deinstallation?"},
    {39, "Die folgenden Schritte werden ausgeführt:"},
    {40, "Deinstallation starten"},
    {41, "Bereit zur Installation?"},
    {42, "Die folgenden Schritte werden ausgeführt:"},
    {43, "Update starten"},

    // Homepage, support e-mail, extra-pack finish page, manual shortcut
    {45, "%k63 – Homepage öffnen\n\n%k44"},
    {56,
        "\n\n"
        "Sehr geehrte Damen und Herren,\n"
        "...\n\n\n\n"
        "<< Bitte angeben: Telefonnummer und Anschrift des Absenders >>"},
    {67,
        "Die Installation von %k63 ist abgeschlossen.\n"
        "Um sich mit dem Programm vertraut zu machen, empfehlen wir Ihnen,\n"
        "das Tutorial durchzuarbeiten.\n"
        "Erläuterungen zu einzelnen Begriffen und Funktionen finden Sie\n"
        "in der integrierten Hilfe des Programms.\n\n"
        "Wir wünschen Ihnen viel Erfolg mit %k63!\n\n"
        "Ihr Quorin-Team"},
    {72, "Bei Problemen senden Sie uns bitte eine E-Mail ..."},
    {93, "%k63 %k4 – Handbuch"},

    // Copy progress
    {99, "%s\n%s\n nach \n%s\n\n%d Dateien kopiert"},
    {100, "%s\n%s\n nach \n%s\n\n%d von %d Dateien kopiert"},
    {101, "Gesamtgröße wird berechnet ..."},
    {102, "Kopieren ..."},

    // Error requesters
    {103, "Bei der Verarbeitung von\n\n %#s \n\nist folgender Fehler aufgetreten:\n\n+++ %s (%d) +++\n%s"},
    {104, "\n\nFehler ignorieren und fortfahren?"},
    {105, "Verzeichnis konnte nicht erstellt werden:\n\n %#s \n\n+++ %s (%d) +++\n%s"},
    {106,
        "Vorgang mit %d Fehlern beendet.\n"
        "Infolge der aktuellen Situation können bei den nächsten\n"
        "Schritten weitere Fehler oder Probleme auftreten."},
    {107,
        "Der Zugriff auf die Datei wurde verweigert.\n"
        "Stellen Sie vor dem Start sicher, dass Sie\n"
        "zur Installation von Programmen berechtigt sind."},
    {108,
        "Diese Datei ist schreibgeschützt. Heben Sie den\n"
        "Schreibschutz nur auf, wenn Sie sich der möglichen\n"
        "Folgen voll bewusst sind."},
    {109,
        "Die Datei wird bereits verwendet.\n"
        "Bitte schließen Sie alle von dieser Installation betroffenen\n"
        "Programme, bevor Sie fortfahren."},
    {110, "OK"},
    {111, "Abbrechen"},

    // Uninstall progress, abort question, progress window title
    {112, "Verzeichnis löschen\n%s"},
    {113, "Datei löschen\n%s"},
    {114, "Registrierungsschlüssel löschen\n%s"},
    {115, "Registrierungswert löschen\n%s"},
    {116, "Installation abbrechen?"},
    {117, "%k63 – Installation ..."},

    // Destination page
    {118, "Zielverzeichnis wählen"},
    {119, "Verwendungszweck"},
    {120,
        "Das Programm wird mit den zugehörigen Daten\n"
        "auf die Festplatte geschrieben: ca. %k10\n\n"
        "Ein Unterverzeichnis %k1 wird\n"
        "automatisch angelegt.\n\n\n"
        "Wählen Sie ein Zielverzeichnis oder\n"
        "klicken Sie auf WEITER, um fortzufahren."},
    {121, "Durchsuchen"},
    {122, "Verfügbarer Speicherplatz: %LD Bytes"},
    {123, "Gewähltes Ziel: %#s"},
    {124, "Bitte wählen Sie eine größere Festplatte"},
    {125, "Laufwerk nicht erkannt"},
    {126, "Das Ziellaufwerk wurde nicht gefunden oder ist\nkeine interne Festplatte."},
    {127, "Bitte wählen Sie eine Festplatte"},
    {128, "Das Ziel muss ein Verzeichnis sein!"},
    {129, "Laufwerksbuchstabe fehlt"},

    // Ready page without jobs
    {130, "Unzulässiger Vorgang."},
    {131, "Wenden Sie sich bei Bedarf bitte an den Support.\n"},

    // Buttons, text page labels, agreement page
    {132, "Weiter >>"},
    {133, "<< Zurück"},
    {134, "Produkt"},
    {135, "Copyright"},
    {136, "Lizenzvereinbarung"},
    {137, "Ich akzeptiere die Bedingungen dieser Lizenzvereinbarung"},

    // Time estimate
    {138, "Noch %0.1f Minuten"},
    {139, "Noch %.0f Sekunden"},
    {140, "   (gesamt: %0.1f Minuten)"},

    // Support e-mail, finish page buttons
    {141,
        "Für eine schnelle Lösung Ihres Problems können Sie jetzt eine E-Mail\n"
        "an den Hersteller senden. Wenn Sie der E-Mail Dateien (Protokoll usw.)\n"
        "beifügen, verkürzt sich die Analyse und eine Lösung kann\n"
        "schnell gefunden werden.\n\n"
        "Klicken Sie auf „OK“, wenn Sie jetzt eine E-Mail senden möchten."},
    {142, "Fehler beim Erstellen der E-Mail.\n\nEs wurde kein E-Mail-Konto gefunden."},
    {143, "%k63 starten"},
    {144, "Neueste Version aus dem Internet ..."},
};

// The page that offers other makers' codec packages is in no page sequence;
// its texts are still loaded.
constexpr TextEntry kCodecOfferTexts[] = {
    {156, "Empfohlene Codecs"},
    {157, "Zusätzliche Codec-Pakete"},
    {158, "Einige Videoformate benötigen Codecs, die nicht zu Windows gehören."},
    {159, "Ausgewählte Codec-Pakete installieren"},
    {160, "Überspringen"},
    {161, "Herunterladen und installieren"},
    {162,
        "Einige Ihrer Videodateien benötigen möglicherweise Codecs anderer Hersteller, damit sie in %k63 "
        "geöffnet werden können.\n"
        "Die folgenden Pakete werden empfohlen; sie werden mit ihren eigenen Setup-Programmen installiert.\n"
        "Sie können sie jetzt oder später installieren."},
};

// Step labels for install, uninstall, plug-in and component work, plus the texts for a missing
// installation and the plug-in page. Its ids run without a gap from 163 to 210, 48 entries in all,
// and the Italian step table uses the same ids. Under each id both tables carry the same
// placeholders, for example %k1 and %k19 in 179, and a single %s in 188. The copy labels 168, 169,
// 170, 172, 173, 189, 193, 195, 197, 206, 208 and 210 end in "nach" with no path placeholder, so
// no destination is written into these strings. Ids 181 to 185 end in a newline and a tab with
// nothing after them.
constexpr TextEntry kStepTexts[] = {
    // Missing installation (update), plug-in page
    {163, "Beenden"},
    {164, "Fehler: Keine Installation gefunden."},
    {165,
        "Die Software kann erst nach einer\n"
        "vollständigen Installation aktualisiert werden.\n\n"
        "Bitte installieren Sie zuerst die Vollversion von %k1 [%k4].\n"
        "Wenn Sie noch keine Vollversion besitzen, können Sie\n"
        "eine kostenlose Testversion herunterladen."},
    {166, "Plug-ins auswählen"},
    {167,
        "Einige Schnittprogramme können andere Programme wie Nivelmark direkt einbinden\n"
        "und so die Bearbeitung erleichtern. Die folgenden plug-in-fähigen Schnittprogramme\n"
        "wurden auf Ihrem System automatisch erkannt. Aktivieren Sie ein Kontrollkästchen,\n"
        "um das zugehörige Nivelmark-Plug-in zu installieren."},

    // Installation steps
    {168, "%k1: Programm kopieren nach"},
    {169, "%k1: Programmdatei kopieren nach"},
    {170, "Cliparts kopieren nach"},
    {171, "Konfiguration vorbereiten"},
    {172, "Ressourcen kopieren nach"},
    {173, "Beispiele, Workshops ... kopieren nach"},
    {174, "%k1: Deinstallation vorbereiten"},
    {175, "Registrierungseinträge für die Anwendung erstellen"},
    {176, "In 'SYSTEMSTEUERUNG / PROGRAMME' eintragen"},
    {177, "Zum Startmenü hinzufügen:\n\t%k25"},
    {178, "Desktop-Verknüpfung erstellen:\n\t%k46"},

    // Uninstall steps
    {179, "%k1 löschen\n\t%k19"},
    {180,
        "Der Registrierungseintrag, über den %k1 gefunden wird, ist nicht vorhanden. Möglicherweise "
        "verbleiben noch Daten auf Ihrem System. Dies beeinträchtigt Ihr System jedoch nicht."},
    {181, "Komponenten wie Plug-ins löschen\n\t"},
    {182, "Verzeichniskomponenten in USER löschen\n\t"},
    {183, "Schlüsselkomponenten in USER löschen\n\t"},
    {184, "Verzeichniskomponenten in MACHINE löschen\n\t"},
    {185, "Schlüsselkomponenten in MACHINE löschen\n\t"},
    {186, "Registrierungseinträge der Anwendung löschen"},
    {187, "Aus 'SYSTEMSTEUERUNG / PROGRAMME' entfernen"},

    // Plug-in steps
    {188, "Plug-in für Premiere %s"},
    {189, "Premiere-Plug-in %k1 kopieren nach"},
    {190, "Verzeichnis in Premiere erstellen"},
    {191, "Registrierung für das Premiere-Plug-in vorbereiten"},
    {192, "Plug-in für MediaStudio %s"},
    {193, "MediaStudio-Plug-in %k1 kopieren nach"},
    {194, "Plug-in für VideoStudio %s"},
    {195, "VideoStudio-Plug-in %k1 kopieren nach"},
    {196, "Plug-in für %s"},
    {197, "Canopus-Plug-in %k1 kopieren nach"},
    {198, "Verzeichnis in Rex erstellen"},
    {199, "Registrierung für das Rex-Plug-in vorbereiten"},

    // Finish page close button, missing installation (extra pack)
    {200, "Fertigstellen"},
    {201,
        "Die Erweiterung %k63 benötigt eine\n"
        "vollständige %k1-Installation.\n\n"
        "Bitte installieren Sie zuerst die Vollversion von %k1 [%k4].\n"
        "Wenn Sie noch keine Vollversion besitzen, können Sie\n"
        "eine kostenlose Testversion herunterladen."},

    // Component steps, further plug-in steps
    {202, "Registrierungskomponenten entfernen"},
    {203, "Als DirectX-Media-Komponente registrieren.\n(Sony Vegas)"},
    {204, "Komponenten registrieren"},
    {205, "Plug-in für Pinnacle Edition %s"},
    {206, "Pinnacle-Edition-Plug-in %k1 kopieren nach"},
    {207, "Plug-in für Pinnacle Studio %s"},
    {208, "Pinnacle-Studio-Plug-in %k1 kopieren nach"},
    {209, "Plug-in für Edius %s"},
    {210, "Edius-Plug-in %k1 kopieren nach"},
};

// Bundles the three arrays into the German set. Within each array the ids rise, and the three
// ranges stay apart: 2 to 144 for the wizard texts, 156 to 162 for the codec offer and 163 to 210
// for the steps. Only the wizard array repeats ids, and only 21 and 31. The leading 49 is given as
// is; the Italian set has 39 in the same place, and nothing in these tables derives it. The arrays
// and this object have static storage at namespace scope, so whatever LanguageTables keeps of them
// stays valid for the whole run of the program.
constexpr LanguageTables kTables{49, kWizardTexts, kCodecOfferTexts, kStepTexts};

}  // namespace

// Returns the one German table set by reference, so every call yields the same object and nothing
// is built per call. kTables is constexpr and therefore constant-initialized, which happens before
// any dynamic initialization. This lets code in other files' static initializers call this without
// depending on initialization order. The unnamed namespace gives kTables internal linkage, so
// other files can't name it directly and reach it through this function.
const LanguageTables& GermanTexts() { return kTables; }

}  // namespace wizard
