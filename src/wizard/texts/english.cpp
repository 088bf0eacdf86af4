// English texts of the setup wizard.
#include "wizard/text_table.h"

namespace wizard {
namespace {

// Texts 21 and 31 are written twice, as in every language: the second
// wording replaces the first.
constexpr TextEntry kWizardTexts[] = {
    {2, "Install %k63 - a Quorin product "},
    {3, "Welcome to the installation"},
    {7,
        "A Quorin product.\n\n"
        "This will install \"%k63\" on your computer.\n"
        "Click NEXT to start the installation. If you do not want to\n"
        "install \"%k63\" at this time, click CANCEL."},
    {8,
        "IMPORTANT - PLEASE READ CAREFULLY: THIS LICENSE AGREEMENT IS A LEGAL AGREEMENT BETWEEN YOU AND "
        "QUORIN FOR THE SOFTWARE PRODUCT NIVELMARK. BY INSTALLING, COPYING OR OTHERWISE USING THE SOFTWARE "
        "YOU AGREE TO BE BOUND BY THE TERMS OF THIS AGREEMENT. IF YOU DO NOT AGREE, DO NOT INSTALL THE "
        "SOFTWARE.\n\n"
        "1. Grant of license\n"
        "Quorin grants you a non-exclusive, non-transferable license to install and use one copy of "
        "Nivelmark on one computer at a time, for personal or business purposes. The software is licensed, "
        "not sold. You may make one backup copy of the software for archival purposes only.\n\n"
        "2. Ownership and copyright\n"
        "The software, including its program code, documentation, images and sounds, is owned by Quorin and "
        "its licensors and is protected by copyright laws and international treaties. This agreement gives "
        "you no title to the software; all rights not expressly granted are reserved by Quorin.\n\n"
        "3. Restrictions\n"
        "You may not reverse engineer, decompile or disassemble the software, except to the extent that "
        "applicable law expressly permits it. You may not rent, lease, lend, sell or sublicense the "
        "software, nor remove or change any copyright notice or product identification. You may not pass on "
        "your serial number or registration data to others.\n\n"
        "4. Titles, templates and sample content\n"
        "The titles, templates, fonts, backgrounds and sample clips supplied with Nivelmark may be used in "
        "your own video productions, including commercial ones. You may not distribute them on their own or "
        "as part of another collection of templates or content.\n\n"
        "5. Updates and extra packs\n"
        "Updates and extra packs that Quorin supplies for Nivelmark are part of the software and are covered "
        "by this agreement unless they come with their own terms. Extra packs need an installed full version "
        "of Nivelmark. An update may only be used by the holder of a license for the version that it "
        "updates.\n\n"
        "6. Limited warranty\n"
        "Quorin warrants that the software will perform substantially as described in its documentation for "
        "a period of 90 days from the date of purchase. Your sole remedy under this warranty is, at the "
        "option of Quorin, the repair or replacement of the software or a refund of the price paid. Apart "
        "from this limited warranty the software is provided \"as is\", without warranty of any kind.\n\n"
        "7. Limitation of liability\n"
        "To the maximum extent permitted by applicable law, Quorin shall not be liable for any indirect, "
        "incidental or consequential damages, including loss of data, profits or business, arising from the "
        "use of or the inability to use the software, even if Quorin has been advised of the possibility of "
        "such damages. In any case the liability of Quorin is limited to the price that you paid for the "
        "software.\n\n"
        "8. Termination\n"
        "This license remains in force until it is terminated. You may end it at any time by removing the "
        "software from your computer. It ends automatically if you fail to comply with any of its terms. On "
        "termination you must stop using the software and destroy all copies of it, including the backup "
        "copy and any copies on other media.\n\n"
        "9. Applicable law\n"
        "This agreement is governed by the laws of the country in which Quorin has its registered office. If "
        "any provision of this agreement is held to be invalid, the remaining provisions remain in force. "
        "Your statutory rights as a consumer are not affected by this agreement."},
    {15, "Remove %k63"},
    {16,
        "A Quorin product.\n\n"
        "This routine will remove %k63 from your computer.\n"
        "Click NEXT to start the uninstall routine.\n"
        "If you do not want to remove %k63\n"
        "at this time, click CANCEL."},
    {17, "Uninstall %k63 - a Quorin product "},
    {20, "Installation of %k63 completed."},
    {21, "%k63 installation completed.\n\nYour Quorin team!"},
    {21, "%k63 installation completed.\n\nWe hope you have great-success with %k63!\n\nYour Quorin team!"},
    {22, "Uninstalling of %k63 completed."},
    {23,
        "%k5 has been removed from your system.\n\n\n"
        "You can reinstall %k63 or any other\n"
        "Quorin products at any time."},
    {25, "%k63 %k4 Start"},
    {27, "Install an update for %k63 - a Quorin product "},
    {28, "%k63 Install update"},
    {29,
        "A Quorin product.\n\n"
        "This routine will add or update parts of %k63\n"
        "on your computer.\n"
        "Click NEXT to start the update.\n"
        "You can click CANCEL if you do not want to make any changes to\n"
        "%k63 at this time."},
    {30, "Update installation of %k63 completed"},
    {31, "%k63 has been updated.\n\nYour Quorin team!"},
    {31,
        "%k63 has now been installed and updated.\n\n"
        "We hope you have great-success with %k63!\n\n"
        "Your Quorin team!"},
    {35, "Are you ready to install?"},
    {36, "Installation Configuration:"},
    {37, "Install"},
    {38, "Are you ready to uninstall?"},
    {39, "The next stages are being processed:"},
    {40, "Start the uninstall routine"},
    {41, "Are you ready to install?"},
    {42, "The next stages are being processed:"},
    {43, "Start update routine"},
    {45, "%k63 - Open homepage\n\n%k44"},
    {56, "\n\nDear Sir/Madam,\n...\n\n\n\n<< Please enter: telephone number and address of writer >>"},
    {67,
        "%k63 installation completed.\n"
        "To familiarise yourself with the program, we recommend working\n"
        "through the tutorial. \n"
        "To find specific definitions\n"
        "please use the integrated help function within the program.\n\n"
        "We hope you have great-success with %k63!\n\n"
        "Your Quorin team!"},
    {72, "In case of problems, please send us an E-mail..."},
    {93, "%k63 %k4 - Manual"},
    {99, "%s\n%s\n to \n%s\n\n%d files completed"},
    {100, "%s\n%s\n to \n%s\n\n%d files from %d completed"},
    {101, "Calculate total size ..."},
    {102, "Copy ..."},
    {103, "Processing\n\n %#s \n\nthe following error has occurred:\n\n+++ %s (%d) +++\n%s"},
    {104, "\n\nIgnore and continue?"},
    {105, "Unable to create directory\n\n %#s \n\n+++ %s (%d) +++\n%s"},
    {106,
        "Routine finished with %d errors.\n"
        "Some errors or problems may occur during the next\n"
        "stages as a result of the current situation."},
    {107,
        "Access to the file has been denied.\n"
        "Before starting, make sure you\n"
        "are able/authorised to install programs."},
    {108,
        "This file is write-protected. Disable the write\n"
        "protection only if you are fully aware\n"
        "of the possible consequences."},
    {109,
        "File already in use.\n"
        "Please close all open programs affected by\n"
        "this installation before continuing."},
    {110, "OK"},
    {111, "Cancel"},
    {112, "Delete directory\n%s"},
    {113, "Delete file\n%s"},
    {114, "Delete RegDir\n%s"},
    {115, "Delete RegKey\n%s"},
    {116, "Abort installation?"},
    {117, "%k63 - Installation ..."},
    {118, "Choose target directory"},
    {119, "Intended purpose"},
    {120,
        "Write program with related data\n"
        "to hard disk: approx. %k10\n\n"
        "A subdirectory %k1 will be\n"
        "created automatically.\n\n\n"
        "Select target directory or\n"
        "click NEXT to continue."},
    {121, "Browse"},
    {122, "Available memory: %LD bytes"},
    {123, "Selected destination: %#s"},
    {124, "Please choose a larger hard drive"},
    {125, "Drive not recognised"},
    {126, "Target drive could not be found or is not\nan internal hard drive."},
    {127, "Please choose a hard drive"},
    {128, "Destination must be a directory!"},
    {129, "Drive letter is missing"},
    {130, "Illegal operation."},
    {131, "If necessary, please contact Support\n"},
    {132, "Next >>"},
    {133, "<< Back"},
    {134, "Product"},
    {135, "Copyright"},
    {136, "License Agreement"},
    {137, "I accept the terms of this License Agreement"},
    {138, "%0.1f minutes remaining"},
    {139, "%.0f seconds remaining"},
    {140, "   (total: %0.1f minutes)"},
    {141,
        "For a fast response to your problems you can send an e-mail\n"
        "to the manufacturer now. By attaching files (protocol etc.) to your\n"
        "e-mail, investigation time can be reduced and a solution can be\n"
        "found quickly.\n\n"
        "Press 'OK' if you would like to send an e-mail now."},
    {142, "Error while generating e-mail.\n\nNo E-mail account could be found."},
    {143, "Launch %k63"},
    {144, "Latest version from the Internet ..."},
};

// The page that offers other makers' codec packages is in no page sequence;
// its texts are still loaded.
constexpr TextEntry kCodecOfferTexts[] = {
    {156, "Recommended codecs"},
    {157, "Additional codec packages"},
    {158, "Some video formats need codecs that are not part of Windows."},
    {159, "Install the selected codec packages"},
    {160, "Skip"},
    {161, "Download and install"},
    {162,
        "Some of your video files may need codecs of other makers to be opened in %k63.\n"
        "The packages below are recommended; they are installed by their own setup programs.\n"
        "You can install them now or later."},
};

// Entries run from 163 to 210 with no gap and no number repeated, so unlike kWizardTexts there is
// no second wording that must win here. The %s slots in the plug-in labels (188, 192, 194, 196,
// 205, 207, 209) and the %k codes such as %k1, %k4, %k19, %k25 and %k46 appear in the same number
// and order as in the French entries with the same numbers. A translation that drops or reorders
// one of them would no longer match the other languages.
constexpr TextEntry kStepTexts[] = {
    {163, "Quit"},
    {164, "Error. No installation found."},
    {165,
        "The software can only be updated after\n"
        "a full installation.\n\n"
        "Please install the full version of %k1 [%k4]. first\n"
        "If you do not yet own a full version, you can\n"
        "download a trial program free."},
    {166, "Choose plug-ins"},
    {167,
        "Some editing software allows other programs such as Nivelmark to be\n"
        "directly integrated for easier editing. The following editing solutions with\n"
        "plug-in capability have been automatically detected in your system. A Nivelmark\n"
        "plug-in can be installed by enabling the check box."},
    {168, "%k1 Copy program to"},
    {169, "%k1 Copy software location to"},
    {170, "Copy clipart to"},
    {171, "Prepare configuration"},
    {172, "Copy resources to"},
    {173, "Copy examples, workshops ... to"},
    {174, "%k1 Prepare to uninstall"},
    {175, "Create registry entries for the application"},
    {176, "Register in 'SETTINGS / SOFTWARE'"},
    {177, "Add to start menu:\n\t%k25"},
    {178, "Create desktop icon:\n\t%k46"},
    {179, "Delete %k1\n\t%k19"},
    {180,
        "Registry entry for finding %k1 does not exist. Some data may still remain on your system. However, "
        "this will not adversely affect your system."},
    {181, "Delete components such as plug-ins\n\t"},
    {182, "Delete directory components in USER\n\t"},
    {183, "Delete key components in USER\n\t"},
    {184, "Delete directory components in MACHINE\n\t"},
    {185, "Delete key components in MACHINE\n\t"},
    {186, "Delete application registry entries"},
    {187, "Remove from 'SETTINGS / SOFTWARE'"},
    {188, "Plug-in for Premiere %s"},
    {189, "Copy Premiere plug-in %k1 to"},
    {190, "Create directory in Premiere"},
    {191, "Prepare registry for the Premiere plug-in"},
    {192, "Plug-in for MediaStudio %s"},
    {193, "Copy MediaStudio plug-in %k1 to"},
    {194, "Plug-in for VideoStudio %s"},
    {195, "Copy VideoStudio plug-in %k1 to"},
    {196, "Plug-in for %s"},
    {197, "Canopus plug-in %k1 Copy to"},
    {198, "Create directory in Rex"},
    {199, "Prepare registry for the Rex plug-in"},
    {200, "complete, quit"},
    {201,
        "The expansion %k63 needs a\n"
        "complete %k1-Installation.\n\n"
        "Please install the full version of %k1 [%k4]. first\n"
        "If you do not yet own a full version, you can\n"
        "download a trial program free."},
    {202, "Remove Registry components"},
    {203, "log on as DirectX Media component.\n(Sony Vegas)"},
    {204, "register components"},
    {205, "Plugin for Pinnacle Edition %s"},
    {206, "Pinnacle-Edition plug-in %k1 Copy to"},
    {207, "Plugin for Pinnacle Studio %s"},
    {208, "Pinnacle-Studio plug-in %k1 Copy to"},
    {209, "Plug-in for Edius %s"},
    {210, "Copy Edius plug-in %k1 to"},
};

// Groups the three tables in a fixed order: wizard texts, then codec offer texts, then step texts.
// The French file uses the same order, so code reading a LanguageTables finds the matching range
// in the same slot for every language. The leading 44 is the only value here that differs from the
// French file, which passes 33, and it is passed through as written. All three arrays are
// file-local constants with static storage, so they exist for the whole run of the program.
constexpr LanguageTables kTables{44, kWizardTexts, kCodecOfferTexts, kStepTexts};

}  // namespace

// Gives other files their only way to reach these texts, since kTables and its arrays sit in an
// unnamed namespace. Each call returns a reference to the same constexpr object, which is
// constant-initialized before any dynamic initialization. Other files may therefore call this from
// their own static initializers and keep the reference for the program's lifetime; nothing is
// built or copied per call.
const LanguageTables& EnglishTexts() { return kTables; }

}  // namespace wizard
