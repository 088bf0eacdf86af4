// Italian texts of the setup wizard.
#include "wizard/text_table.h"

namespace wizard {
namespace {

// Texts 21 and 31 are written twice: the second wording replaces the first.
constexpr TextEntry kWizardTexts[] = {
    // Install: window title and welcome page
    {2, "Installazione di %k63 – un prodotto Quorin "},
    {3, "Benvenuti nel programma di installazione"},
    {7,
        "Un prodotto Quorin.\n\n"
        "Questo programma installerà «%k63» sul suo computer.\n"
        "Faccia clic su AVANTI per avviare l’installazione. Se non desidera\n"
        "installare «%k63» in questo momento, faccia clic su ANNULLA."},

    // License agreement
    {8,
        "IMPORTANTE – LEGGERE ATTENTAMENTE: IL PRESENTE CONTRATTO DI LICENZA È UN ACCORDO LEGALE TRA LEI E "
        "QUORIN RELATIVO AL PRODOTTO SOFTWARE NIVELMARK. INSTALLANDO, COPIANDO O UTILIZZANDO IN ALTRO MODO IL "
        "SOFTWARE, LEI ACCETTA DI ESSERE VINCOLATO DAI TERMINI DEL PRESENTE CONTRATTO. SE NON ACCETTA TALI "
        "TERMINI, NON INSTALLI IL SOFTWARE.\n\n"
        "1. Concessione della licenza\n"
        "Quorin le concede una licenza non esclusiva e non trasferibile per installare e utilizzare una copia "
        "di Nivelmark su un solo computer alla volta, per scopi personali o professionali. Il software viene "
        "concesso in licenza, non venduto. È consentito eseguire una copia di backup del software "
        "esclusivamente a fini di archiviazione.\n\n"
        "2. Proprietà e diritto d’autore\n"
        "Il software, compresi il codice di programma, la documentazione, le immagini e i suoni, è di "
        "proprietà di Quorin e dei suoi licenzianti ed è protetto dalle leggi sul diritto d’autore e dai "
        "trattati internazionali. Il presente contratto non le conferisce alcun diritto di proprietà sul "
        "software; tutti i diritti non espressamente concessi sono riservati a Quorin.\n\n"
        "3. Restrizioni\n"
        "Non è consentito decodificare, decompilare o disassemblare il software, salvo nei limiti in cui ciò "
        "sia espressamente consentito dalla legge applicabile. Non è consentito noleggiare, concedere in "
        "locazione, prestare, vendere o concedere in sublicenza il software, né rimuovere o modificare "
        "avvisi di copyright o contrassegni di identificazione del prodotto. Non è consentito cedere a terzi "
        "il proprio numero di serie o i propri dati di registrazione.\n\n"
        "4. Titoli, modelli e contenuti di esempio\n"
        "I titoli, i modelli, i caratteri, gli sfondi e le clip di esempio forniti con Nivelmark possono "
        "essere utilizzati nelle sue produzioni video, anche a scopo commerciale. Non è consentito "
        "distribuirli separatamente o come parte di un’altra raccolta di modelli o contenuti.\n\n"
        "5. Aggiornamenti e pacchetti aggiuntivi\n"
        "Gli aggiornamenti e i pacchetti aggiuntivi forniti da Quorin per Nivelmark fanno parte del software "
        "e sono disciplinati dal presente contratto, salvo che siano accompagnati da condizioni proprie. I "
        "pacchetti aggiuntivi richiedono una versione completa di Nivelmark installata. Un aggiornamento può "
        "essere utilizzato solo dal titolare di una licenza per la versione che esso aggiorna.\n\n"
        "6. Garanzia limitata\n"
        "Quorin garantisce che il software funzionerà sostanzialmente come descritto nella relativa "
        "documentazione per un periodo di 90 giorni dalla data di acquisto. L’unico rimedio previsto da "
        "questa garanzia consiste, a scelta di Quorin, nella riparazione o sostituzione del software o nel "
        "rimborso del prezzo pagato. Al di fuori di questa garanzia limitata, il software viene fornito «così "
        "com’è», senza garanzie di alcun tipo.\n\n"
        "7. Limitazione di responsabilità\n"
        "Nella misura massima consentita dalla legge applicabile, Quorin non sarà responsabile di alcun danno "
        "indiretto, incidentale o consequenziale, inclusi la perdita di dati, di profitti o di attività "
        "commerciale, derivante dall’uso o dall’impossibilità di usare il software, anche qualora Quorin sia "
        "stata informata della possibilità di tali danni. In ogni caso la responsabilità di Quorin è limitata "
        "al prezzo pagato per il software.\n\n"
        "8. Risoluzione\n"
        "La presente licenza resta in vigore fino alla sua cessazione. Lei può porvi fine in qualsiasi "
        "momento rimuovendo il software dal computer. La licenza cessa automaticamente in caso di mancato "
        "rispetto di una qualsiasi delle sue condizioni. Alla cessazione della licenza è tenuto a "
        "interrompere l’uso del software e a distruggerne tutte le copie, compresa la copia di backup ed "
        "eventuali copie su altri supporti.\n\n"
        "9. Legge applicabile\n"
        "Il presente contratto è disciplinato dalla legge del paese in cui Quorin ha la propria sede legale. "
        "Qualora una disposizione del presente contratto sia ritenuta non valida, le restanti disposizioni "
        "rimangono in vigore. Il presente contratto non pregiudica i diritti riconosciuti per legge ai "
        "consumatori."},

    // Uninstall: welcome page, window title
    {15, "Rimozione di %k63"},
    {16,
        "Un prodotto Quorin.\n\n"
        "Questo programma rimuoverà %k63 dal suo computer.\n"
        "Faccia clic su AVANTI per avviare la disinstallazione.\n"
        "Se non desidera rimuovere %k63\n"
        "in questo momento, faccia clic su ANNULLA."},
    {17, "Disinstallazione di %k63 – un prodotto Quorin "},

    // Finish pages of install and uninstall, start-menu entry
    {20, "Installazione di %k63 completata."},
    {21, "Installazione di %k63 completata.\n\nIl team Quorin"},
    {21,
        "Installazione di %k63 completata.\n\n"
        "Le auguriamo buon lavoro con %k63!\n\n"
        "Il team Quorin"},
    {22, "Disinstallazione di %k63 completata."},
    {23,
        "%k5 è stato rimosso dal sistema.\n\n\n"
        "Può reinstallare %k63 o qualsiasi altro\n"
        "prodotto Quorin in qualunque momento."},
    {25, "Avvia %k63 %k4"},

    // Update: window title, welcome and finish pages
    {27, "Installazione di un aggiornamento per %k63 – un prodotto Quorin "},
    {28, "%k63 – Installazione dell’aggiornamento"},
    {29,
        "Un prodotto Quorin.\n\n"
        "Questo programma aggiungerà o aggiornerà componenti di %k63\n"
        "sul suo computer.\n"
        "Faccia clic su AVANTI per avviare l’aggiornamento.\n"
        "Se per ora non desidera apportare modifiche a\n"
        "%k63, faccia clic su ANNULLA."},
    {30, "Aggiornamento di %k63 completato"},
    {31, "%k63 è stato aggiornato.\n\nIl team Quorin"},
    {31,
        "%k63 è stato installato e aggiornato.\n\n"
        "Le auguriamo buon lavoro con %k63!\n\n"
        "Il team Quorin"},

    // Ready pages
    {35, "Tutto pronto per l’installazione?"},
    {36, "Configurazione dell’installazione:"},
    {37, "Installa"},
    {38, "Tutto pronto per la disinstallazione?"},
    {39, "Verranno eseguite le seguenti operazioni:"},
    {40, "Avvia la disinstallazione"},
    {41, "Tutto pronto per l’installazione?"},
    {42, "Verranno eseguite le seguenti operazioni:"},
    {43, "Avvia l’aggiornamento"},

    // Homepage, support e-mail, extra-pack finish page, manual shortcut
    {45, "%k63 – Apri il sito web\n\n%k44"},
    {56,
        "\n\n"
        "Gentili Signore e Signori,\n"
        "...\n\n\n\n"
        "<< Indicare: numero di telefono e indirizzo del mittente >>"},
    {67,
        "Installazione di %k63 completata.\n"
        "Per familiarizzare con il programma, le consigliamo di seguire\n"
        "il tutorial.\n"
        "Per informazioni e definizioni specifiche\n"
        "utilizzi la guida integrata nel programma.\n\n"
        "Le auguriamo buon lavoro con %k63!\n\n"
        "Il team Quorin"},
    {72, "In caso di problemi, ci invii un’e-mail ..."},
    {93, "%k63 %k4 – Manuale"},

    // Copy progress
    {99, "%s\n%s\n in \n%s\n\n%d file copiati"},
    {100, "%s\n%s\n in \n%s\n\n%d file copiati su %d"},
    {101, "Calcolo delle dimensioni totali ..."},
    {102, "Copia in corso ..."},

    // Error requesters
    {103, "Durante l’elaborazione di\n\n %#s \n\nsi è verificato il seguente errore:\n\n+++ %s (%d) +++\n%s"},
    {104, "\n\nIgnorare l’errore e continuare?"},
    {105, "Impossibile creare la cartella\n\n %#s \n\n+++ %s (%d) +++\n%s"},
    {106,
        "Operazione terminata con %d errori.\n"
        "A causa della situazione attuale potrebbero verificarsi\n"
        "errori o problemi nelle fasi successive."},
    {107,
        "Accesso al file negato.\n"
        "Prima di iniziare, si assicuri di disporre\n"
        "delle autorizzazioni per installare programmi."},
    {108,
        "Il file è protetto da scrittura. Disattivi la protezione\n"
        "da scrittura solo se è pienamente consapevole\n"
        "delle possibili conseguenze."},
    {109,
        "Il file è già in uso.\n"
        "Prima di continuare, chiuda tutti i programmi aperti\n"
        "interessati da questa installazione."},
    {110, "OK"},
    {111, "Annulla"},

    // Uninstall progress, abort question, progress window title
    {112, "Eliminazione cartella\n%s"},
    {113, "Eliminazione file\n%s"},
    {114, "Eliminazione chiave di registro\n%s"},
    {115, "Eliminazione valore di registro\n%s"},
    {116, "Interrompere l’installazione?"},
    {117, "%k63 – Installazione ..."},

    // Destination page
    {118, "Scelta della cartella di destinazione"},
    {119, "Uso previsto"},
    {120,
        "Il programma e i relativi dati verranno scritti\n"
        "sul disco rigido: circa %k10\n\n"
        "La sottocartella %k1 verrà\n"
        "creata automaticamente.\n\n\n"
        "Selezioni la cartella di destinazione o\n"
        "faccia clic su AVANTI per continuare."},
    {121, "Sfoglia"},
    {122, "Spazio disponibile: %LD byte"},
    {123, "Destinazione selezionata: %#s"},
    {124, "Scelga un disco rigido più capiente"},
    {125, "Unità non riconosciuta"},
    {126, "Impossibile trovare l’unità di destinazione oppure\nnon si tratta di un disco rigido interno."},
    {127, "Scelga un disco rigido"},
    {128, "La destinazione deve essere una cartella!"},
    {129, "Lettera di unità mancante"},

    // Ready page without jobs
    {130, "Operazione non consentita."},
    {131, "Se necessario, contatti l’assistenza tecnica.\n"},

    // Buttons, text page labels, agreement page
    {132, "Avanti >>"},
    {133, "<< Indietro"},
    {134, "Prodotto"},
    {135, "Copyright"},
    {136, "Contratto di licenza"},
    {137, "Accetto i termini del presente contratto di licenza"},

    // Time estimate
    {138, "Tempo rimanente: %0.1f minuti"},
    {139, "Tempo rimanente: %.0f secondi"},
    {140, "   (totale: %0.1f minuti)"},

    // Support e-mail, finish page buttons
    {141,
        "Per ricevere una risposta rapida al suo problema, può inviare subito un’e-mail\n"
        "al produttore. Allegando all’e-mail alcuni file (file di log ecc.), i tempi\n"
        "di analisi si riducono ed è possibile trovare rapidamente\n"
        "una soluzione.\n\n"
        "Faccia clic su «OK» se desidera inviare ora un’e-mail."},
    {142, "Errore durante la creazione dell’e-mail.\n\nNon è stato trovato alcun account di posta elettronica."},
    {143, "Avvia %k63"},
    {144, "Versione più recente da Internet ..."},
};

// The page that offers other makers' codec packages is in no page sequence;
// its texts are still loaded.
constexpr TextEntry kCodecOfferTexts[] = {
    {156, "Codec consigliati"},
    {157, "Pacchetti di codec aggiuntivi"},
    {158, "Alcuni formati video richiedono codec che non fanno parte di Windows."},
    {159, "Installa i pacchetti di codec selezionati"},
    {160, "Salta"},
    {161, "Scarica e installa"},
    {162,
        "Alcuni dei suoi file video potrebbero richiedere codec di altri produttori per poter essere aperti "
        "in %k63.\n"
        "I pacchetti seguenti sono consigliati; vengono installati dai rispettivi programmi di "
        "installazione.\n"
        "Può installarli ora o in un secondo momento."},
};

// Italian step labels under the same ids as the German step table: 163 to 210 with no gaps, 48
// entries. Each id keeps the same placeholders as its German counterpart; for example, 201 has
// %k63, %k1 twice and %k4, and 188 has a single %s. The copy labels 168, 169, 170, 172, 173, 189,
// 193, 195, 197, 206, 208 and 210 end in "in" with no path placeholder, so no destination is
// written into these strings. Ids 181 to 185 end in a newline and a tab with nothing after them.
constexpr TextEntry kStepTexts[] = {
    // Missing installation (update), plug-in page
    {163, "Esci"},
    {164, "Errore: nessuna installazione trovata."},
    {165,
        "Il software può essere aggiornato solo dopo\n"
        "un’installazione completa.\n\n"
        "Installi prima la versione completa di %k1 [%k4].\n"
        "Se non possiede ancora una versione completa, può\n"
        "scaricare gratuitamente una versione di prova."},
    {166, "Scelta dei plug-in"},
    {167,
        "Alcuni programmi di montaggio video consentono di integrare direttamente altri programmi,\n"
        "come Nivelmark, per semplificare il lavoro. Nel suo sistema sono stati rilevati\n"
        "automaticamente i seguenti programmi di montaggio che supportano i plug-in. Per\n"
        "installare un plug-in di Nivelmark, selezioni la casella di controllo corrispondente."},

    // Installation steps
    {168, "%k1: copia del programma in"},
    {169, "%k1: copia del file di programma in"},
    {170, "Copia delle clipart in"},
    {171, "Preparazione della configurazione"},
    {172, "Copia delle risorse in"},
    {173, "Copia di esempi, workshop ... in"},
    {174, "%k1: preparazione della disinstallazione"},
    {175, "Creazione delle voci di registro dell’applicazione"},
    {176, "Registrazione in 'PANNELLO DI CONTROLLO / PROGRAMMI'"},
    {177, "Aggiunta al menu Start:\n\t%k25"},
    {178, "Creazione dell’icona sul desktop:\n\t%k46"},

    // Uninstall steps
    {179, "Eliminazione di %k1\n\t%k19"},
    {180,
        "La voce di registro che consente di trovare %k1 non esiste. Alcuni dati potrebbero essere ancora "
        "presenti nel sistema. Ciò non compromette tuttavia il funzionamento del sistema."},
    {181, "Eliminazione di componenti come i plug-in\n\t"},
    {182, "Eliminazione dei componenti di cartella in USER\n\t"},
    {183, "Eliminazione dei componenti di chiave in USER\n\t"},
    {184, "Eliminazione dei componenti di cartella in MACHINE\n\t"},
    {185, "Eliminazione dei componenti di chiave in MACHINE\n\t"},
    {186, "Eliminazione delle voci di registro dell’applicazione"},
    {187, "Rimozione da 'PANNELLO DI CONTROLLO / PROGRAMMI'"},

    // Plug-in steps
    {188, "Plug-in per Premiere %s"},
    {189, "Copia del plug-in Premiere %k1 in"},
    {190, "Creazione di una cartella in Premiere"},
    {191, "Preparazione del registro per il plug-in Premiere"},
    {192, "Plug-in per MediaStudio %s"},
    {193, "Copia del plug-in MediaStudio %k1 in"},
    {194, "Plug-in per VideoStudio %s"},
    {195, "Copia del plug-in VideoStudio %k1 in"},
    {196, "Plug-in per %s"},
    {197, "Copia del plug-in Canopus %k1 in"},
    {198, "Creazione di una cartella in Rex"},
    {199, "Preparazione del registro per il plug-in Rex"},

    // Finish page close button, missing installation (extra pack)
    {200, "Fine"},
    {201,
        "L’estensione %k63 richiede\n"
        "un’installazione completa di %k1.\n\n"
        "Installi prima la versione completa di %k1 [%k4].\n"
        "Se non possiede ancora una versione completa, può\n"
        "scaricare gratuitamente una versione di prova."},

    // Component steps, further plug-in steps
    {202, "Rimozione dei componenti del registro"},
    {203, "Registrazione come componente DirectX Media.\n(Sony Vegas)"},
    {204, "Registrazione dei componenti"},
    {205, "Plug-in per Pinnacle Edition %s"},
    {206, "Copia del plug-in Pinnacle Edition %k1 in"},
    {207, "Plug-in per Pinnacle Studio %s"},
    {208, "Copia del plug-in Pinnacle Studio %k1 in"},
    {209, "Plug-in per Edius %s"},
    {210, "Copia del plug-in Edius %k1 in"},
};

// Bundles the three Italian arrays into one set, in the same order as the German set: wizard
// texts, then codec offer, then steps. Their id ranges match the German ones: 2 to 144, 156 to 162
// and 163 to 210, rising within each array. Only ids 21 and 31 in the wizard array appear twice.
// The leading 39 is given as is; the German set has 49 in the same place, and nothing in these
// tables derives it. All four objects have static storage, so references into them stay valid for
// the whole run of the program.
constexpr LanguageTables kTables{39, kWizardTexts, kCodecOfferTexts, kStepTexts};

}  // namespace

// Returns the one Italian table set by reference; each call yields the same object. kTables is
// constexpr, so it is constant-initialized before any dynamic initialization. Static initializers
// in other files can therefore call this without an ordering hazard. Because kTables sits in the
// unnamed namespace, other files can't name it and reach it through this function.
const LanguageTables& ItalianTexts() { return kTables; }

}  // namespace wizard
