// Polish texts of the setup wizard.
#include "wizard/text_table.h"

namespace wizard {
namespace {

// Wizard texts in ascending number order, with gaps such as 3 to 7, 8 to 15 and 93 to 99. The
// table stops at 144, so 145 to 155 are absent before the codec-offer table starts at 156. Numbers
// 21 and 31 each appear twice, so any code reading this array meets duplicate numbers. The licence
// text 8 is one string: the compiler joins its adjacent literals, and only the \n\n escapes
// separate its sections. Entries with %s, %#s, %d, %.0f, %0.1f or %LD conversions use the same
// conversions, in the same order, as the Portuguese entry with the same number, so rewording must
// keep them intact.
constexpr TextEntry kWizardTexts[] = {
    // Install: window title and welcome page
    {2, "Instalacja programu %k63 – produkt firmy Quorin "},
    {3, "Witamy w programie instalacyjnym"},
    {7, "Produkt firmy Quorin.\n\nProgram „%k63” zostanie zainstalowany na tym komputerze.\nAby rozpocząć instalację, proszę kliknąć „Dalej”. Aby nie instalować teraz\nprogramu „%k63”, proszę kliknąć „Anuluj”."},

    // License agreement
    {8, "WAŻNE – PROSIMY O UWAŻNE PRZECZYTANIE: NINIEJSZA UMOWA LICENCYJNA JEST UMOWĄ PRAWNĄ ZAWIERANĄ MIĘDZY UŻYTKOWNIKIEM A FIRMĄ QUORIN W SPRAWIE PRODUKTU PROGRAMOWEGO NIVELMARK. INSTALUJĄC, KOPIUJĄC LUB W INNY SPOSÓB UŻYWAJĄC OPROGRAMOWANIA, UŻYTKOWNIK WYRAŻA ZGODĘ NA ZWIĄZANIE POSTANOWIENIAMI NINIEJSZEJ UMOWY. W RAZIE BRAKU ZGODY NIE NALEŻY INSTALOWAĆ OPROGRAMOWANIA.\n\n"
        "1. Udzielenie licencji\nQuorin udziela Użytkownikowi niewyłącznej i niezbywalnej licencji na zainstalowanie i używanie jednej kopii Oprogramowania na jednym komputerze do celów prywatnych lub służbowych. Użytkownik może sporządzić jedną kopię zapasową Oprogramowania wyłącznie do celów archiwalnych. Zainstalowanie Oprogramowania na kolejnych komputerach wymaga nabycia dodatkowych licencji.\n\n"
        "2. Własność i prawa autorskie\nOprogramowanie, w tym kod programu, grafika, napisy, szablony, dokumentacja oraz wszystkie kopie, stanowi własność firmy Quorin lub jej licencjodawców i jest chronione przepisami prawa autorskiego oraz umowami międzynarodowymi. Quorin zachowuje wszelkie prawa, które nie zostały wyraźnie przyznane w niniejszej Umowie. Oprogramowanie jest przedmiotem licencji, a nie sprzedaży.\n\n"
        "3. Ograniczenia\nZabrania się poddawania Oprogramowania inżynierii wstecznej, jego dekompilacji i dezasemblacji, z wyjątkiem przypadków, w których bezwzględnie obowiązujące przepisy prawa wyraźnie na to zezwalają, i wyłącznie w zakresie przez nie dopuszczonym. Zabrania się wynajmowania, użyczania i wydzierżawiania Oprogramowania, udzielania do niego sublicencji, a także usuwania z niego informacji o prawach autorskich.\n\n"
        "4. Napisy, szablony i przykładowe materiały\nNapisy, szablony, grafiki i przykładowe materiały dostarczone wraz z Oprogramowaniem mogą być wykorzystywane we własnych produkcjach Użytkownika, również komercyjnych, a produkcje te mogą być rozpowszechniane. Nie wolno natomiast rozpowszechniać tych materiałów jako samodzielnych treści, pojedynczo ani w zbiorach, ani udostępniać ich osobom trzecim.\n\n"
        "5. Aktualizacje i pakiety rozszerzeń\nAktualizacje, uzupełnienia i pakiety rozszerzeń, które Quorin udostępnia dla Oprogramowania, podlegają niniejszej Umowie, chyba że towarzyszy im odrębna umowa licencyjna. Z aktualizacji może korzystać wyłącznie osoba posiadająca licencję na wersję, której aktualizacja dotyczy.\n\n"
        "6. Ograniczona gwarancja\nQuorin gwarantuje, że przez 90 dni od daty zakupu Oprogramowanie będzie działać zasadniczo zgodnie z opisem zawartym w dołączonej dokumentacji. Jedynym uprawnieniem Użytkownika z tytułu tej gwarancji jest, według wyboru firmy Quorin, naprawa lub wymiana Oprogramowania albo zwrot zapłaconej ceny. Poza tym Oprogramowanie jest dostarczane w stanie, w jakim się znajduje („as is”), bez jakichkolwiek dalszych gwarancji, wyraźnych ani dorozumianych.\n\n"
        "7. Ograniczenie odpowiedzialności\nW najszerszym zakresie dopuszczalnym przez prawo Quorin nie ponosi odpowiedzialności za utracone korzyści, utratę danych, przerwy w działalności ani za jakiekolwiek inne szkody pośrednie, przypadkowe lub następcze wynikłe z używania Oprogramowania lub niemożności jego używania, nawet jeżeli firma Quorin została poinformowana o możliwości ich wystąpienia. W każdym przypadku odpowiedzialność firmy Quorin jest ograniczona do ceny zapłaconej za Oprogramowanie.\n\n"
        "8. Rozwiązanie Umowy\nNiniejsza Umowa obowiązuje do chwili jej rozwiązania. Wygasa ona automatycznie, bez wypowiedzenia, jeżeli Użytkownik naruszy którekolwiek z jej postanowień. W takim przypadku Użytkownik jest zobowiązany zniszczyć wszystkie kopie Oprogramowania wraz ze wszystkimi jego częściami składowymi.\n\n"
        "9. Prawo właściwe\nNiniejsza Umowa podlega prawu kraju, w którym producent ma siedzibę. Przysługujące Użytkownikowi ustawowe prawa konsumenta pozostają nienaruszone."},

    // Uninstall: welcome page and window title
    {15, "Usuwanie programu %k63"},
    {16, "Produkt firmy Quorin.\n\nTa procedura usunie program %k63 z tego komputera.\nAby rozpocząć dezinstalację, proszę kliknąć „Dalej”.\nAby nie usuwać teraz programu %k63,\nproszę kliknąć „Anuluj”."},
    {17, "Dezinstalacja programu %k63 – produkt firmy Quorin "},

    // Install: finish page. Texts 21 and 31 carry an earlier, shorter
    // wording first; the second entry is the one shown.
    {20, "Instalacja programu %k63 została zakończona."},
    {21, "Program %k63 został zainstalowany.\n\nMiłej pracy z programem %k63!\n\nZespół Quorin"},
    {21, "Instalacja programu %k63 została zakończona.\n\nŻyczymy wielu sukcesów z programem %k63!\n\nZespół Quorin"},

    // Uninstall: finish page
    {22, "Dezinstalacja programu %k63 została zakończona."},
    {23, "Program %k5 został usunięty z systemu.\n\n\nProgram %k63 oraz inne produkty firmy Quorin\nmożna ponownie zainstalować w dowolnym momencie."},

    // Start-menu entry
    {25, "Uruchom %k63 %k4"},

    // Update: window title, welcome and finish pages
    {27, "Instalacja aktualizacji programu %k63 – produkt firmy Quorin "},
    {28, "%k63 – instalacja aktualizacji"},
    {29, "Produkt firmy Quorin.\n\nTa procedura doda lub zaktualizuje składniki programu %k63\nna tym komputerze.\nAby rozpocząć aktualizację, proszę kliknąć „Dalej”.\nAby nie wprowadzać teraz żadnych zmian w programie\n%k63, proszę kliknąć „Anuluj”."},
    {30, "Aktualizacja programu %k63 została zakończona"},
    {31, "Program %k63 został zaktualizowany.\n\nMiłej pracy z programem %k63!\n\nZespół Quorin"},
    {31, "Program %k63 został zainstalowany i zaktualizowany.\n\nŻyczymy wielu sukcesów z programem %k63!\n\nZespół Quorin"},

    // Ready pages: install, uninstall, update
    {35, "Czy rozpocząć instalację?"},
    {36, "Konfiguracja instalacji:"},
    {37, "Instaluj"},
    {38, "Czy rozpocząć dezinstalację?"},
    {39, "Zostaną wykonane następujące kroki:"},
    {40, "Rozpocznij dezinstalację"},
    {41, "Czy rozpocząć instalację?"},
    {42, "Zostaną wykonane następujące kroki:"},
    {43, "Rozpocznij aktualizację"},

    // Home page link, support e-mail body, extra-pack finish page
    {45, "%k63 – otwórz stronę główną\n\n%k44"},
    {56, "\n\nSzanowni Państwo,\n...\n\n\n\n<< Proszę podać: numer telefonu i adres nadawcy >>"},
    {67, "Instalacja programu %k63 została zakończona.\nAby poznać możliwości programu, zalecamy przejście\nprzez samouczek.\nObjaśnienia poszczególnych pojęć i funkcji\nzawiera pomoc wbudowana w program.\n\nŻyczymy wielu sukcesów z programem %k63!\n\nZespół Quorin"},
    {72, "W razie problemów prosimy o przesłanie wiadomości e-mail..."},
    {93, "%k63 %k4 - Podręcznik"},

    // Copy progress
    {99, "%s\n%s\n do \n%s\n\nSkopiowano plików: %d"},
    {100, "%s\n%s\n do \n%s\n\nSkopiowano plików: %d z %d"},
    {101, "Obliczanie całkowitego rozmiaru..."},
    {102, "Kopiowanie..."},

    // Error requesters and details
    {103, "Podczas przetwarzania\n\n %#s \n\nwystąpił następujący błąd:\n\n+++ %s (%d) +++\n%s"},
    {104, "\n\nZignorować błąd i kontynuować?"},
    {105, "Nie można utworzyć folderu\n\n %#s \n\n+++ %s (%d) +++\n%s"},
    {106, "Operacja zakończona. Liczba błędów: %d.\nW związku z tym w kolejnych krokach mogą\nwystąpić dalsze błędy lub problemy."},
    {107, "Odmowa dostępu do pliku.\nPrzed rozpoczęciem należy się upewnić, że konto\nma uprawnienia do instalowania programów."},
    {108, "Ten plik jest chroniony przed zapisem. Ochronę przed zapisem\nnależy wyłączyć tylko przy pełnej świadomości\nmożliwych konsekwencji."},
    {109, "Plik jest już używany.\nPrzed kontynuowaniem proszę zamknąć wszystkie otwarte programy,\nktórych dotyczy ta instalacja."},
    {110, "OK"},
    {111, "Anuluj"},

    // Uninstall progress, abort question, progress window title
    {112, "Usuwanie folderu\n%s"},
    {113, "Usuwanie pliku\n%s"},
    {114, "Usuwanie klucza rejestru\n%s"},
    {115, "Usuwanie wartości rejestru\n%s"},
    {116, "Przerwać instalację?"},
    {117, "%k63 – instalacja..."},

    // Destination page and its refusals
    {118, "Wybór folderu docelowego"},
    {119, "Przeznaczenie"},
    {120, "Program wraz z danymi zostanie zapisany\nna dysku twardym: ok. %k10\n\nPodfolder %k1 zostanie\nutworzony automatycznie.\n\n\nProszę wybrać folder docelowy lub\nkliknąć „Dalej”, aby kontynuować."},
    {121, "Przeglądaj"},
    {122, "Dostępne miejsce: %LD bajtów"},
    {123, "Wybrane miejsce docelowe: %#s"},
    {124, "Proszę wybrać dysk z większą ilością wolnego miejsca"},
    {125, "Nie rozpoznano dysku"},
    {126, "Nie znaleziono dysku docelowego lub nie jest on\nwewnętrznym dyskiem twardym."},
    {127, "Proszę wybrać dysk twardy"},
    {128, "Miejscem docelowym musi być folder!"},
    {129, "Brak litery dysku"},

    // Ready page without jobs
    {130, "Niedozwolona operacja."},
    {131, "W razie potrzeby prosimy o kontakt z pomocą techniczną\n"},

    // Buttons and page labels
    {132, "Dalej >>"},
    {133, "<< Wstecz"},
    {134, "Produkt"},
    {135, "Prawa autorskie"},
    {136, "Umowa licencyjna"},
    {137, "Akceptuję warunki niniejszej umowy licencyjnej"},

    // Remaining time in the progress window
    {138, "Pozostało ok. %0.1f min"},
    {139, "Pozostało ok. %.0f s"},
    {140, "   (łącznie: %0.1f min)"},

    // Support e-mail and finish page buttons
    {141, "Aby szybko uzyskać pomoc w rozwiązaniu problemu, można teraz wysłać\nwiadomość e-mail do producenta. Dołączenie plików (protokołu itp.)\ndo wiadomości skraca czas analizy i pozwala szybciej\nznaleźć rozwiązanie.\n\nAby wysłać wiadomość e-mail teraz, proszę kliknąć „OK”."},
    {142, "Błąd podczas tworzenia wiadomości e-mail.\n\nNie znaleziono konta e-mail."},
    {143, "Uruchom %k63"},
    {144, "Najnowsza wersja z Internetu..."},
};

// The codec-offer page.
constexpr TextEntry kCodecOfferTexts[] = {
    {156, "Zalecane kodeki"},
    {157, "Dodatkowe pakiety kodeków"},
    {158, "Niektóre formaty wideo wymagają kodeków, które nie są częścią systemu Windows."},
    {159, "Zainstaluj wybrane pakiety kodeków"},
    {160, "Pomiń"},
    {161, "Pobierz i zainstaluj"},
    {162, "Niektóre pliki wideo mogą wymagać kodeków innych producentów, aby można je było otworzyć w programie %k63.\nZalecamy poniższe pakiety; są one instalowane przez ich własne programy instalacyjne.\nMożna je zainstalować teraz lub później."},
};

// Step and error texts numbered 163 through 210 without a gap, following the seven codec-offer
// texts 156 to 162. Numbers 163 and 200 hold the same Polish word, but the Portuguese file words
// them differently, so the two numbers stay separate rather than being merged. Entries 181 to 185
// end in \n\t with nothing after it. Entries that end on the preposition "do" stop partway through
// a phrase, so their wording has to stay open-ended. A \n\t in entries such as 177 and 179 starts
// an indented second line.
constexpr TextEntry kStepTexts[] = {
    // Error pages and plug-in page
    {163, "Zakończ"},
    {164, "Błąd. Nie znaleziono instalacji."},
    {165, "Aktualizację można zainstalować dopiero\npo pełnej instalacji programu.\n\nNajpierw proszę zainstalować pełną wersję programu %k1 [%k4].\nJeśli nie mają Państwo jeszcze pełnej wersji, można\nbezpłatnie pobrać wersję próbną."},
    {166, "Wybór wtyczek"},
    {167, "Niektóre programy do edycji wideo umożliwiają bezpośrednią integrację innych programów,\ntakich jak Nivelmark, co ułatwia edycję. W systemie automatycznie wykryto następujące\nprogramy do edycji obsługujące wtyczki. Aby zainstalować wtyczkę Nivelmark,\nwystarczy zaznaczyć odpowiednie pole wyboru."},

    // Install steps
    {168, "Kopiowanie programu %k1 do"},
    {169, "Kopiowanie informacji o lokalizacji programu %k1 do"},
    {170, "Kopiowanie clipartów do"},
    {171, "Przygotowanie konfiguracji"},
    {172, "Kopiowanie zasobów do"},
    {173, "Kopiowanie przykładów, warsztatów itp. do"},
    {174, "Przygotowanie dezinstalacji programu %k1"},
    {175, "Tworzenie wpisów rejestru dla aplikacji"},
    {176, "Dodawanie wpisu do 'Programy i funkcje'"},
    {177, "Dodawanie do menu Start:\n\t%k25"},
    {178, "Tworzenie ikony na pulpicie:\n\t%k46"},

    // Uninstall steps
    {179, "Usuwanie programu %k1\n\t%k19"},
    {180, "Nie znaleziono wpisu rejestru, który umożliwia odnalezienie programu %k1. Część danych może nadal pozostawać w systemie. Nie wpłynie to jednak negatywnie na działanie systemu."},
    {181, "Usuwanie składników, takich jak wtyczki\n\t"},
    {182, "Usuwanie składników folderów w USER\n\t"},
    {183, "Usuwanie składników kluczy w USER\n\t"},
    {184, "Usuwanie składników folderów w MACHINE\n\t"},
    {185, "Usuwanie składników kluczy w MACHINE\n\t"},
    {186, "Usuwanie wpisów rejestru aplikacji"},
    {187, "Usuwanie wpisu z 'Programy i funkcje'"},

    // Plug-ins for editing programs
    {188, "Wtyczka do programu Premiere %s"},
    {189, "Kopiowanie wtyczki Premiere %k1 do"},
    {190, "Tworzenie folderu w programie Premiere"},
    {191, "Przygotowanie rejestru dla wtyczki Premiere"},
    {192, "Wtyczka do programu MediaStudio %s"},
    {193, "Kopiowanie wtyczki MediaStudio %k1 do"},
    {194, "Wtyczka do programu VideoStudio %s"},
    {195, "Kopiowanie wtyczki VideoStudio %k1 do"},
    {196, "Wtyczka do programu %s"},
    {197, "Kopiowanie wtyczki Canopus %k1 do"},
    {198, "Tworzenie folderu w programie Rex"},
    {199, "Przygotowanie rejestru dla wtyczki Rex"},

    // Finish page close button; error page of an extra pack
    {200, "Zakończ"},
    {201, "Rozszerzenie %k63 wymaga\npełnej instalacji programu %k1.\n\nNajpierw proszę zainstalować pełną wersję programu %k1 [%k4].\nJeśli nie mają Państwo jeszcze pełnej wersji, można\nbezpłatnie pobrać wersję próbną."},

    // Registration and further plug-ins
    {202, "Usuwanie składników rejestru"},
    {203, "Rejestracja jako składnik DirectX Media.\n(Sony Vegas)"},
    {204, "Rejestracja składników"},
    {205, "Wtyczka do programu Pinnacle Edition %s"},
    {206, "Kopiowanie wtyczki Pinnacle Edition %k1 do"},
    {207, "Wtyczka do programu Pinnacle Studio %s"},
    {208, "Kopiowanie wtyczki Pinnacle Studio %k1 do"},
    {209, "Wtyczka do programu Edius %s"},
    {210, "Kopiowanie wtyczki Edius %k1 do"},
};

// Bundles this language's leading number 48 with its three tables, in the order wizard, codec
// offer, steps; the Portuguese file fills the same slots with 351 and its own arrays. The arrays
// have static storage and internal linkage in the unnamed namespace. As a result, the bundle can
// refer to them for the whole run, and each language file can reuse the names kWizardTexts,
// kCodecOfferTexts, kStepTexts and kTables without clashing at link time. Because everything is
// constexpr, the bundle is constant-initialized and needs no start-up code.
constexpr LanguageTables kTables{48, kWizardTexts, kCodecOfferTexts, kStepTexts};

}  // namespace

// This is the only name in the file with external linkage. It returns a reference to the constant
// bundle, not a copy, and builds or allocates nothing per call. The referenced object lives until
// the program exits. Being constant-initialized, it is already in place even when another file's
// static initializer calls this function, so callers may keep the reference.
const LanguageTables& PolishTexts() { return kTables; }

}  // namespace wizard
