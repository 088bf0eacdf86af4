// French texts of the setup wizard.
#include "wizard/text_table.h"

namespace wizard {
namespace {

// Texts 21 and 31 are written twice: the second wording replaces the first.
constexpr TextEntry kWizardTexts[] = {
    // Install: window title and welcome page
    {2, "Installation de %k63 – un produit Quorin "},
    {3, "Bienvenue dans le programme d’installation"},
    {7,
        "Un produit Quorin.\n\n"
        "Ce programme va installer « %k63 » sur votre ordinateur.\n"
        "Cliquez sur SUIVANT pour lancer l’installation. Si vous ne souhaitez pas\n"
        "installer « %k63 » maintenant, cliquez sur ANNULER."},

    // License agreement
    {8,
        "IMPORTANT – À LIRE ATTENTIVEMENT : LE PRÉSENT CONTRAT DE LICENCE EST UN CONTRAT JURIDIQUE CONCLU "
        "ENTRE VOUS ET QUORIN POUR LE PRODUIT LOGICIEL NIVELMARK. EN INSTALLANT, EN COPIANT OU EN UTILISANT "
        "DE TOUTE AUTRE MANIÈRE LE LOGICIEL, VOUS ACCEPTEZ D’ÊTRE LIÉ PAR LES TERMES DU PRÉSENT CONTRAT. SI "
        "VOUS N’ACCEPTEZ PAS CES TERMES, N’INSTALLEZ PAS LE LOGICIEL.\n\n"
        "1. Concession de licence\n"
        "Quorin vous concède une licence non exclusive et non transférable vous permettant d’installer et "
        "d’utiliser une copie de Nivelmark sur un seul ordinateur à la fois, à des fins personnelles ou "
        "professionnelles. Le logiciel vous est concédé sous licence, il ne vous est pas vendu. Vous pouvez "
        "réaliser une copie de sauvegarde du logiciel, à des fins d’archivage uniquement.\n\n"
        "2. Propriété et droits d’auteur\n"
        "Le logiciel, y compris son code, sa documentation, ses images et ses sons, est la propriété de "
        "Quorin et de ses concédants de licence ; il est protégé par les lois sur le droit d’auteur et par "
        "les traités internationaux. Le présent contrat ne vous confère aucun droit de propriété sur le "
        "logiciel ; tous les droits qui ne vous sont pas expressément concédés sont réservés à Quorin.\n\n"
        "3. Restrictions\n"
        "Vous n’êtes pas autorisé à rétroconcevoir, décompiler ou désassembler le logiciel, sauf dans la "
        "mesure où la loi applicable l’autorise expressément. Vous n’êtes pas autorisé à louer, donner en "
        "crédit-bail, prêter, vendre ou concéder en sous-licence le logiciel, ni à supprimer ou modifier les "
        "mentions de droits d’auteur ou les marques d’identification du produit. Vous n’êtes pas autorisé à "
        "communiquer votre numéro de série ou vos données d’enregistrement à des tiers.\n\n"
        "4. Titres, modèles et contenus d’exemple\n"
        "Les titres, modèles, polices, arrière-plans et clips d’exemple fournis avec Nivelmark peuvent être "
        "utilisés dans vos propres productions vidéo, y compris commerciales. Vous n’êtes pas autorisé à les "
        "distribuer séparément ni dans le cadre d’une autre collection de modèles ou de contenus.\n\n"
        "5. Mises à jour et packs supplémentaires\n"
        "Les mises à jour et packs supplémentaires que Quorin fournit pour Nivelmark font partie du logiciel "
        "et sont régis par le présent contrat, sauf s’ils sont accompagnés de leurs propres conditions. Les "
        "packs supplémentaires nécessitent une version complète de Nivelmark installée. Une mise à jour ne "
        "peut être utilisée que par le titulaire d’une licence de la version qu’elle met à jour.\n\n"
        "6. Garantie limitée\n"
        "Quorin garantit que le logiciel fonctionnera pour l’essentiel conformément à sa documentation "
        "pendant une période de 90 jours à compter de la date d’achat. Au titre de cette garantie, votre "
        "seul recours consiste, au choix de Quorin, en la réparation ou le remplacement du logiciel ou en "
        "le remboursement du prix payé. En dehors de cette garantie limitée, le logiciel est fourni « en "
        "l’état », sans garantie d’aucune sorte.\n\n"
        "7. Limitation de responsabilité\n"
        "Dans toute la mesure permise par la loi applicable, Quorin ne saurait être tenu responsable des "
        "dommages indirects, accessoires ou consécutifs, y compris la perte de données, de bénéfices ou "
        "d’activité, résultant de l’utilisation ou de l’impossibilité d’utiliser le logiciel, même si "
        "Quorin a été informé de la possibilité de tels dommages. En tout état de cause, la responsabilité "
        "de Quorin est limitée au prix que vous avez payé pour le logiciel.\n\n"
        "8. Résiliation\n"
        "La présente licence reste en vigueur jusqu’à sa résiliation. Vous pouvez y mettre fin à tout "
        "moment en supprimant le logiciel de votre ordinateur. Elle prend fin automatiquement si vous ne "
        "respectez pas l’une de ses conditions. En cas de résiliation, vous devez cesser d’utiliser le "
        "logiciel et en détruire toutes les copies, y compris la copie de sauvegarde et toute copie sur "
        "d’autres supports.\n\n"
        "9. Droit applicable\n"
        "Le présent contrat est régi par le droit du pays dans lequel Quorin a son siège social. Si une "
        "disposition du présent contrat est déclarée invalide, les autres dispositions restent en vigueur. "
        "Le présent contrat n’affecte pas vos droits légaux en tant que consommateur."},

    // Uninstall: welcome page, window title
    {15, "Désinstallation de %k63"},
    {16,
        "Un produit Quorin.\n\n"
        "Ce programme va supprimer %k63 de votre ordinateur.\n"
        "Cliquez sur SUIVANT pour lancer la désinstallation.\n"
        "Si vous ne souhaitez pas supprimer %k63\n"
        "maintenant, cliquez sur ANNULER."},
    {17, "Désinstallation de %k63 – un produit Quorin "},

    // Finish pages of install and uninstall, start-menu entry
    {20, "L’installation de %k63 est terminée."},
    {21, "L’installation de %k63 est terminée.\n\nL’équipe Quorin"},
    {21,
        "L’installation de %k63 est terminée.\n\n"
        "Nous vous souhaitons beaucoup de succès avec %k63 !\n\n"
        "L’équipe Quorin"},
    {22, "La désinstallation de %k63 est terminée."},
    {23,
        "%k5 a été supprimé de votre système.\n\n\n"
        "Vous pouvez réinstaller %k63 ou tout autre\n"
        "produit Quorin à tout moment."},
    {25, "Lancer %k63 %k4"},

    // Update: window title, welcome and finish pages
    {27, "Installation d’une mise à jour de %k63 – un produit Quorin "},
    {28, "%k63 – Installer la mise à jour"},
    {29,
        "Un produit Quorin.\n\n"
        "Ce programme va ajouter ou mettre à jour des composants de %k63\n"
        "sur votre ordinateur.\n"
        "Cliquez sur SUIVANT pour lancer la mise à jour.\n"
        "Cliquez sur ANNULER si vous ne souhaitez apporter aucune modification à\n"
        "%k63 pour le moment."},
    {30, "La mise à jour de %k63 est terminée"},
    {31, "%k63 a été mis à jour.\n\nL’équipe Quorin"},
    {31,
        "%k63 a été installé et mis à jour.\n\n"
        "Nous vous souhaitons beaucoup de succès avec %k63 !\n\n"
        "L’équipe Quorin"},

    // Ready pages
    {35, "Prêt pour l’installation ?"},
    {36, "Configuration de l’installation :"},
    {37, "Installer"},
    {38, "Prêt pour la désinstallation ?"},
    {39, "Les étapes suivantes vont être exécutées :"},
    {40, "Lancer la désinstallation"},
    {41, "Prêt pour l’installation ?"},
    {42, "Les étapes suivantes vont être exécutées :"},
    {43, "Lancer la mise à jour"},

    // Homepage, support e-mail, extra-pack finish page, manual shortcut
    {45, "%k63 – Ouvrir le site Web\n\n%k44"},
    {56,
        "\n\n"
        "Madame, Monsieur,\n"
        "...\n\n\n\n"
        "<< Veuillez indiquer : numéro de téléphone et adresse de l’expéditeur >>"},
    {67,
        "L’installation de %k63 est terminée.\n"
        "Pour vous familiariser avec le programme, nous vous recommandons\n"
        "de suivre le didacticiel.\n"
        "Pour obtenir des explications détaillées,\n"
        "veuillez utiliser l’aide intégrée au programme.\n\n"
        "Nous vous souhaitons beaucoup de succès avec %k63 !\n\n"
        "L’équipe Quorin"},
    {72, "En cas de problème, envoyez-nous un e-mail ..."},
    {93, "%k63 %k4 – Manuel"},

    // Copy progress
    {99, "%s\n%s\n vers \n%s\n\n%d fichiers copiés"},
    {100, "%s\n%s\n vers \n%s\n\n%d fichiers copiés sur %d"},
    {101, "Calcul de la taille totale ..."},
    {102, "Copie ..."},

    // Error requesters
    {103, "Lors du traitement de\n\n %#s \n\nl’erreur suivante s’est produite :\n\n+++ %s (%d) +++\n%s"},
    {104, "\n\nIgnorer l’erreur et continuer ?"},
    {105, "Impossible de créer le dossier\n\n %#s \n\n+++ %s (%d) +++\n%s"},
    {106,
        "Opération terminée avec %d erreurs.\n"
        "D’autres erreurs ou problèmes peuvent survenir lors des étapes\n"
        "suivantes en raison de la situation actuelle."},
    {107,
        "L’accès au fichier a été refusé.\n"
        "Avant de commencer, assurez-vous que vous êtes\n"
        "autorisé à installer des programmes."},
    {108,
        "Ce fichier est protégé en écriture. Ne désactivez la protection\n"
        "en écriture que si vous êtes pleinement conscient\n"
        "des conséquences possibles."},
    {109,
        "Le fichier est déjà en cours d’utilisation.\n"
        "Veuillez fermer tous les programmes concernés par\n"
        "cette installation avant de continuer."},
    {110, "OK"},
    {111, "Annuler"},

    // Uninstall progress, abort question, progress window title
    {112, "Suppression du dossier\n%s"},
    {113, "Suppression du fichier\n%s"},
    {114, "Suppression de la clé de Registre\n%s"},
    {115, "Suppression de la valeur de Registre\n%s"},
    {116, "Interrompre l’installation ?"},
    {117, "%k63 – Installation ..."},

    // Destination page
    {118, "Choisir le dossier de destination"},
    {119, "Utilisation prévue"},
    {120,
        "Le programme et ses données seront copiés\n"
        "sur le disque dur : environ %k10\n\n"
        "Un sous-dossier %k1 sera\n"
        "créé automatiquement.\n\n\n"
        "Sélectionnez le dossier de destination ou\n"
        "cliquez sur SUIVANT pour continuer."},
    {121, "Parcourir"},
    {122, "Espace disponible : %LD octets"},
    {123, "Destination choisie : %#s"},
    {124, "Veuillez choisir un disque dur plus grand"},
    {125, "Lecteur non reconnu"},
    {126, "Le lecteur de destination est introuvable ou n’est pas\nun disque dur interne."},
    {127, "Veuillez choisir un disque dur"},
    {128, "La destination doit être un dossier !"},
    {129, "Lettre de lecteur manquante"},

    // Ready page without jobs
    {130, "Opération non autorisée."},
    {131, "Si nécessaire, veuillez contacter le support technique.\n"},

    // Buttons, text page labels, agreement page
    {132, "Suivant >>"},
    {133, "<< Précédent"},
    {134, "Produit"},
    {135, "Copyright"},
    {136, "Contrat de licence"},
    {137, "J’accepte les termes de ce contrat de licence"},

    // Time estimate
    {138, "Temps restant : %0.1f minutes"},
    {139, "Temps restant : %.0f secondes"},
    {140, "   (total : %0.1f minutes)"},

    // Support e-mail, finish page buttons
    {141,
        "Pour obtenir rapidement une réponse à votre problème, vous pouvez envoyer\n"
        "dès maintenant un e-mail au fabricant. En joignant des fichiers (journal, etc.)\n"
        "à votre e-mail, vous réduisez le temps d’analyse et permettez de\n"
        "trouver rapidement une solution.\n\n"
        "Cliquez sur « OK » si vous souhaitez envoyer un e-mail maintenant."},
    {142, "Erreur lors de la création de l’e-mail.\n\nAucun compte de messagerie n’a été trouvé."},
    {143, "Lancer %k63"},
    {144, "Dernière version sur Internet ..."},
};

// The page that offers other makers' codec packages is in no page sequence;
// its texts are still loaded.
constexpr TextEntry kCodecOfferTexts[] = {
    {156, "Codecs recommandés"},
    {157, "Packs de codecs supplémentaires"},
    {158, "Certains formats vidéo nécessitent des codecs qui ne font pas partie de Windows."},
    {159, "Installer les packs de codecs sélectionnés"},
    {160, "Ignorer"},
    {161, "Télécharger et installer"},
    {162,
        "Certains de vos fichiers vidéo peuvent nécessiter des codecs d’autres fabricants pour pouvoir être "
        "ouverts dans %k63.\n"
        "Les packs ci-dessous sont recommandés ; ils sont installés par leurs propres programmes "
        "d’installation.\n"
        "Vous pouvez les installer maintenant ou plus tard."},
};

// Holds the numbers 163 to 210 in ascending order, one entry each, so every number has the same
// place as in the English step table. The plug-in labels keep their %s slot, and the step labels
// keep %k1, %k4, %k19, %k25 and %k46 just as the English entries with the same numbers have them.
// Only the words around those codes change, as in 168, where %k1 stays first and is followed by a
// colon. Adding a step here without the matching number in the English table would leave the two
// languages out of step.
constexpr TextEntry kStepTexts[] = {
    // Missing installation (update), plug-in page
    {163, "Quitter"},
    {164, "Erreur : aucune installation trouvée."},
    {165,
        "Le logiciel ne peut être mis à jour qu’après\n"
        "une installation complète.\n\n"
        "Veuillez d’abord installer la version complète de %k1 [%k4].\n"
        "Si vous ne possédez pas encore de version complète, vous pouvez\n"
        "télécharger gratuitement une version d’essai."},
    {166, "Choisir les plug-ins"},
    {167,
        "Certains logiciels de montage permettent d’intégrer directement d’autres programmes,\n"
        "tels que Nivelmark, pour faciliter le travail. Les logiciels de montage suivants, qui\n"
        "acceptent les plug-ins, ont été détectés automatiquement sur votre système. Pour\n"
        "installer un plug-in Nivelmark, cochez la case correspondante."},

    // Installation steps
    {168, "%k1 : copier le programme vers"},
    {169, "%k1 : copier le fichier programme vers"},
    {170, "Copier les cliparts vers"},
    {171, "Préparer la configuration"},
    {172, "Copier les ressources vers"},
    {173, "Copier les exemples, ateliers ... vers"},
    {174, "%k1 : préparer la désinstallation"},
    {175, "Créer les entrées de Registre de l’application"},
    {176, "Inscrire dans 'PANNEAU DE CONFIGURATION / PROGRAMMES'"},
    {177, "Ajouter au menu Démarrer :\n\t%k25"},
    {178, "Créer un raccourci sur le Bureau :\n\t%k46"},

    // Uninstall steps
    {179, "Supprimer %k1\n\t%k19"},
    {180,
        "L’entrée de Registre permettant de localiser %k1 n’existe pas. Certaines données peuvent encore "
        "subsister sur votre système. Cela n’affecte toutefois pas votre système."},
    {181, "Supprimer les composants tels que les plug-ins\n\t"},
    {182, "Supprimer les composants de dossiers dans USER\n\t"},
    {183, "Supprimer les composants de clés dans USER\n\t"},
    {184, "Supprimer les composants de dossiers dans MACHINE\n\t"},
    {185, "Supprimer les composants de clés dans MACHINE\n\t"},
    {186, "Supprimer les entrées de Registre de l’application"},
    {187, "Supprimer de 'PANNEAU DE CONFIGURATION / PROGRAMMES'"},

    // Plug-in steps
    {188, "Plug-in pour Premiere %s"},
    {189, "Copier le plug-in Premiere %k1 vers"},
    {190, "Créer un dossier dans Premiere"},
    {191, "Préparer le Registre pour le plug-in Premiere"},
    {192, "Plug-in pour MediaStudio %s"},
    {193, "Copier le plug-in MediaStudio %k1 vers"},
    {194, "Plug-in pour VideoStudio %s"},
    {195, "Copier le plug-in VideoStudio %k1 vers"},
    {196, "Plug-in pour %s"},
    {197, "Copier le plug-in Canopus %k1 vers"},
    {198, "Créer un dossier dans Rex"},
    {199, "Préparer le Registre pour le plug-in Rex"},

    // Finish page close button, missing installation (extra pack)
    {200, "Terminer"},
    {201,
        "L’extension %k63 nécessite une\n"
        "installation complète de %k1.\n\n"
        "Veuillez d’abord installer la version complète de %k1 [%k4].\n"
        "Si vous ne possédez pas encore de version complète, vous pouvez\n"
        "télécharger gratuitement une version d’essai."},

    // Component steps, further plug-in steps
    {202, "Supprimer les composants du Registre"},
    {203, "Inscrire en tant que composant DirectX Media.\n(Sony Vegas)"},
    {204, "Inscrire les composants"},
    {205, "Plug-in pour Pinnacle Edition %s"},
    {206, "Copier le plug-in Pinnacle Edition %k1 vers"},
    {207, "Plug-in pour Pinnacle Studio %s"},
    {208, "Copier le plug-in Pinnacle Studio %k1 vers"},
    {209, "Plug-in pour Edius %s"},
    {210, "Copier le plug-in Edius %k1 vers"},
};

// Bundles the three French tables in the same slot order as the English file: wizard texts first,
// then the codec offer texts, then the step texts. Code that reads a LanguageTables therefore
// finds a given range in the same place whichever language was chosen. The leading 33 is the one
// value that differs from the English 44 and is passed on as written. The arrays are file-local
// constexpr data with static storage, so they stay valid for as long as the program runs.
constexpr LanguageTables kTables{33, kWizardTexts, kCodecOfferTexts, kStepTexts};

}  // namespace

// Is the only way out of this file to the French texts, because kTables and the arrays it groups
// live in an unnamed namespace. The returned reference always names the same constant, which is
// initialized at compile time rather than at startup. Callers in other files may use it during
// their own static initialization and may keep it for the program's lifetime. Each call hands back
// that one object and never builds or copies a table.
const LanguageTables& FrenchTexts() { return kTables; }

}  // namespace wizard
