// Spanish texts of the setup wizard.
#include "wizard/text_table.h"

namespace wizard {
namespace {

// Texts 21 and 31 are written twice, as in every language: the second
// wording replaces the first.
constexpr TextEntry kWizardTexts[] = {
    // Install: window title, welcome page, license agreement
    {2, "Instalación de %k63 – un producto de Quorin "},
    {3, "Bienvenido a la instalación"},
    {7,
        "Un producto de Quorin.\n\n"
        "Este asistente instalará «%k63» en su equipo.\n"
        "Haga clic en SIGUIENTE para iniciar la instalación. Si no desea\n"
        "instalar «%k63» en este momento, haga clic en CANCELAR."},
    {8,
        "IMPORTANTE: LÉALO DETENIDAMENTE. ESTE CONTRATO DE LICENCIA ES UN ACUERDO LEGAL ENTRE USTED Y "
        "QUORIN RELATIVO AL PRODUCTO DE SOFTWARE NIVELMARK. AL INSTALAR, COPIAR O UTILIZAR DE CUALQUIER "
        "OTRO MODO EL SOFTWARE, USTED ACEPTA QUEDAR VINCULADO POR LOS TÉRMINOS DE ESTE CONTRATO. SI NO ESTÁ "
        "DE ACUERDO CON ELLOS, NO INSTALE EL SOFTWARE.\n\n"
        "1. Concesión de licencia\n"
        "Quorin le concede una licencia no exclusiva e intransferible para instalar y utilizar una copia de "
        "Nivelmark en un solo ordenador a la vez, para uso personal o profesional. Puede realizar una copia "
        "de seguridad del software exclusivamente con fines de archivo.\n\n"
        "2. Propiedad y derechos de autor\n"
        "El software, incluidos su código de programa, documentación, imágenes y sonidos, es propiedad de "
        "Quorin y de sus licenciantes y está protegido por las leyes de derechos de autor y los tratados "
        "internacionales. El software se cede bajo licencia, no se vende; este contrato no le otorga ningún "
        "derecho de propiedad sobre él. Quorin se reserva todos los derechos que no se concedan "
        "expresamente.\n\n"
        "3. Restricciones\n"
        "No está permitido aplicar ingeniería inversa, descompilar ni desensamblar el software, salvo en la "
        "medida en que la legislación aplicable lo permita expresamente. Tampoco está permitido alquilar, "
        "arrendar, prestar, vender ni sublicenciar el software, ni eliminar o modificar los avisos de "
        "copyright o la identificación del producto. No puede facilitar a terceros su número de serie ni "
        "sus datos de registro.\n\n"
        "4. Títulos, plantillas y contenido de muestra\n"
        "Los títulos, plantillas, fuentes, fondos y clips de muestra incluidos con Nivelmark pueden "
        "utilizarse en sus propias producciones de vídeo, también en las de carácter comercial. No está "
        "permitido distribuirlos por separado ni como parte de otra colección de plantillas o "
        "contenidos.\n\n"
        "5. Actualizaciones y paquetes adicionales\n"
        "Las actualizaciones y los paquetes adicionales que Quorin suministre para Nivelmark forman parte "
        "del software y se rigen por este contrato, salvo que vayan acompañados de sus propias condiciones. "
        "Los paquetes adicionales requieren una versión completa de Nivelmark instalada. Una actualización "
        "solo puede utilizarla el titular de una licencia de la versión que actualiza.\n\n"
        "6. Garantía limitada\n"
        "Quorin garantiza que, durante un período de 90 días a partir de la fecha de compra, el software "
        "funcionará sustancialmente conforme a lo descrito en su documentación. Su único recurso en virtud "
        "de esta garantía será, a elección de Quorin, la reparación o sustitución del software o el "
        "reembolso del precio pagado. Al margen de esta garantía limitada, el software se proporciona «tal "
        "cual», sin garantías de ningún tipo.\n\n"
        "7. Limitación de responsabilidad\n"
        "En la máxima medida permitida por la legislación aplicable, Quorin no será responsable de ningún "
        "daño indirecto, incidental o consecuente, incluida la pérdida de datos, beneficios o negocio, que "
        "se derive del uso o de la imposibilidad de uso del software, aun cuando se haya advertido a Quorin "
        "de la posibilidad de tales daños. En cualquier caso, la responsabilidad de Quorin se limita al "
        "precio que usted haya pagado por el software.\n\n"
        "8. Resolución\n"
        "Esta licencia permanece en vigor hasta su resolución. Puede resolverla en cualquier momento "
        "eliminando el software de su ordenador. La licencia se extingue automáticamente si usted incumple "
        "cualquiera de sus términos. En caso de resolución, deberá dejar de utilizar el software y destruir "
        "todas sus copias, incluida la copia de seguridad y cualquier copia en otros soportes.\n\n"
        "9. Legislación aplicable\n"
        "Este contrato se rige por la legislación del país en el que Quorin tiene su domicilio social. Si "
        "alguna disposición de este contrato se considera nula, las demás disposiciones seguirán en vigor. "
        "Este contrato no afecta a los derechos que la ley le reconoce como consumidor."},

    // Uninstall: welcome page and window title
    {15, "Desinstalar %k63"},
    {16,
        "Un producto de Quorin.\n\n"
        "Este asistente eliminará %k63 de su equipo.\n"
        "Haga clic en SIGUIENTE para iniciar la desinstalación.\n"
        "Si no desea eliminar %k63\n"
        "en este momento, haga clic en CANCELAR."},
    {17, "Desinstalación de %k63 – un producto de Quorin "},

    // Finish pages of install and uninstall
    {20, "La instalación de %k63 ha finalizado."},
    {21, "La instalación de %k63 ha finalizado.\n\nSu equipo de Quorin"},
    {21,
        "La instalación de %k63 ha finalizado.\n\n"
        "¡Le deseamos mucho éxito con %k63!\n\n"
        "Su equipo de Quorin"},
    {22, "La desinstalación de %k63 ha finalizado."},
    {23,
        "%k5 se ha eliminado de su sistema.\n\n\n"
        "Puede volver a instalar %k63 u otros\n"
        "productos de Quorin en cualquier momento."},
    {25, "Iniciar %k63 %k4"},

    // Update: window title, welcome and finish pages
    {27, "Instalación de una actualización de %k63 – un producto de Quorin "},
    {28, "Instalar actualización de %k63"},
    {29,
        "Un producto de Quorin.\n\n"
        "Este asistente añadirá o actualizará componentes de %k63\n"
        "en su equipo.\n"
        "Haga clic en SIGUIENTE para iniciar la actualización.\n"
        "Si no desea realizar cambios en %k63 en este momento,\n"
        "haga clic en CANCELAR."},
    {30, "La actualización de %k63 ha finalizado"},
    {31, "%k63 se ha actualizado.\n\nSu equipo de Quorin"},
    {31,
        "%k63 se ha instalado y actualizado correctamente.\n\n"
        "¡Le deseamos mucho éxito con %k63!\n\n"
        "Su equipo de Quorin"},

    // Ready pages: install, uninstall, update
    {35, "¿Está listo para instalar?"},
    {36, "Configuración de la instalación:"},
    {37, "Instalar"},
    {38, "¿Está listo para desinstalar?"},
    {39, "Se realizarán los pasos siguientes:"},
    {40, "Iniciar la desinstalación"},
    {41, "¿Está listo para instalar la actualización?"},
    {42, "Se realizarán los pasos siguientes:"},
    {43, "Iniciar la actualización"},

    // Home page, support e-mail body, extra-pack finish page
    {45, "%k63 – Abrir la página web\n\n%k44"},
    {56, "\n\nEstimados señores:\n...\n\n\n\n<< Indique aquí: número de teléfono y dirección del remitente >>"},
    {67,
        "La instalación de %k63 ha finalizado.\n"
        "Para familiarizarse con el programa, le recomendamos\n"
        "realizar el tutorial.\n"
        "Para consultar definiciones concretas,\n"
        "utilice la ayuda integrada en el programa.\n\n"
        "¡Le deseamos mucho éxito con %k63!\n\n"
        "Su equipo de Quorin"},
    {72, "Si tiene problemas, envíenos un correo electrónico..."},
    {93, "%k63 %k4 – Manual"},

    // Copy progress
    {99, "%s\n%s\n a \n%s\n\n%d archivos completados"},
    {100, "%s\n%s\n a \n%s\n\n%d de %d archivos completados"},
    {101, "Calculando el tamaño total..."},
    {102, "Copiando..."},

    // Error requesters
    {103, "Al procesar\n\n %#s \n\nse ha producido el siguiente error:\n\n+++ %s (%d) +++\n%s"},
    {104, "\n\n¿Desea omitir el error y continuar?"},
    {105, "No se puede crear la carpeta\n\n %#s \n\n+++ %s (%d) +++\n%s"},
    {106,
        "El proceso ha finalizado con %d errores.\n"
        "Debido a ello, pueden producirse errores o problemas\n"
        "en los pasos siguientes."},
    {107,
        "Se ha denegado el acceso al archivo.\n"
        "Antes de empezar, asegúrese de que\n"
        "tiene permisos para instalar programas."},
    {108,
        "Este archivo está protegido contra escritura. Desactive la\n"
        "protección contra escritura solo si es plenamente consciente\n"
        "de las posibles consecuencias."},
    {109,
        "El archivo ya está en uso.\n"
        "Cierre todos los programas abiertos afectados por\n"
        "esta instalación antes de continuar."},
    {110, "Aceptar"},
    {111, "Cancelar"},

    // Uninstall progress
    {112, "Eliminar carpeta\n%s"},
    {113, "Eliminar archivo\n%s"},
    {114, "Eliminar clave del Registro\n%s"},
    {115, "Eliminar valor del Registro\n%s"},

    // Progress window
    {116, "¿Desea cancelar la instalación?"},
    {117, "%k63 – Instalación..."},

    // Destination page
    {118, "Seleccione la carpeta de destino"},
    {119, "Uso previsto"},
    {120,
        "Se copiará el programa con sus datos\n"
        "en el disco duro: aprox. %k10\n\n"
        "Se creará automáticamente\n"
        "una subcarpeta %k1.\n\n\n"
        "Seleccione la carpeta de destino o\n"
        "haga clic en SIGUIENTE para continuar."},
    {121, "Examinar"},
    {122, "Espacio disponible: %LD bytes"},
    {123, "Destino seleccionado: %#s"},
    {124, "Seleccione un disco duro con más espacio"},
    {125, "No se reconoce la unidad"},
    {126, "No se encuentra la unidad de destino o no es\nun disco duro interno."},
    {127, "Seleccione un disco duro"},
    {128, "¡El destino debe ser una carpeta!"},
    {129, "Falta la letra de unidad"},

    // Ready page without jobs
    {130, "Operación no permitida."},
    {131, "Si es necesario, póngase en contacto con el soporte técnico\n"},

    // Buttons and labels of the pages
    {132, "Siguiente >>"},
    {133, "<< Atrás"},
    {134, "Producto"},
    {135, "Copyright"},
    {136, "Contrato de licencia"},
    {137, "Acepto los términos del contrato de licencia"},

    // Time estimate
    {138, "Tiempo restante: %0.1f minutos"},
    {139, "Tiempo restante: %.0f segundos"},
    {140, "   (total: %0.1f minutos)"},

    // Support e-mail and finish page buttons
    {141,
        "Para obtener una respuesta rápida a su problema, puede enviar ahora\n"
        "un correo electrónico al fabricante. Si adjunta archivos (registro, etc.)\n"
        "a su mensaje, se reducirá el tiempo de análisis y se podrá encontrar\n"
        "una solución rápidamente.\n\n"
        "Pulse «Aceptar» si desea enviar ahora un correo electrónico."},
    {142, "Error al generar el correo electrónico.\n\nNo se ha encontrado ninguna cuenta de correo electrónico."},
    {143, "Iniciar %k63"},
    {144, "Última versión en Internet..."},
};

// The page that offers other makers' codec packages is in no page sequence;
// its texts are still loaded.
constexpr TextEntry kCodecOfferTexts[] = {
    {156, "Códecs recomendados"},
    {157, "Paquetes de códecs adicionales"},
    {158, "Algunos formatos de vídeo necesitan códecs que no forman parte de Windows."},
    {159, "Instalar los paquetes de códecs seleccionados"},
    {160, "Omitir"},
    {161, "Descargar e instalar"},
    {162,
        "Es posible que algunos de sus archivos de vídeo necesiten códecs de otros fabricantes para abrirse en %k63.\n"
        "Le recomendamos los paquetes siguientes; cada uno se instala con su propio programa de instalación.\n"
        "Puede instalarlos ahora o más adelante."},
};

// Texts 163–210 are listed in ascending order with each id used once. They label the install,
// uninstall and plug-in steps and carry the related notices. A "\n\t" splits a step's label from a
// tab-indented second line, as in 177 and 179. The %k and %s markers stay as written, to be
// replaced when the text is formatted.
constexpr TextEntry kStepTexts[] = {
    // Missing installation and plug-in page
    {163, "Salir"},
    {164, "Error: no se ha encontrado ninguna instalación."},
    {165,
        "El software solo se puede actualizar después de\n"
        "una instalación completa.\n\n"
        "Instale primero la versión completa de %k1 [%k4].\n"
        "Si aún no tiene una versión completa, puede\n"
        "descargar gratuitamente una versión de prueba."},
    {166, "Seleccione los plug-ins"},
    {167,
        "Algunos programas de edición permiten integrar directamente otros programas, como Nivelmark,\n"
        "para facilitar la edición. Se han detectado automáticamente en su sistema los siguientes\n"
        "programas de edición compatibles con plug-ins. Para instalar un plug-in de Nivelmark,\n"
        "active la casilla correspondiente."},

    // Install steps
    {168, "Copiar el programa %k1 en"},
    {169, "Copiar el programa principal de %k1 en"},
    {170, "Copiar imágenes prediseñadas en"},
    {171, "Preparar la configuración"},
    {172, "Copiar recursos en"},
    {173, "Copiar ejemplos, tutoriales... en"},
    {174, "Preparar la desinstalación de %k1"},
    {175, "Crear entradas del Registro para la aplicación"},
    {176, "Registrar en 'CONFIGURACIÓN / AGREGAR O QUITAR PROGRAMAS'"},
    {177, "Añadir al menú Inicio:\n\t%k25"},
    {178, "Crear icono en el escritorio:\n\t%k46"},

    // Uninstall steps
    {179, "Eliminar %k1\n\t%k19"},
    {180,
        "No existe la entrada del Registro que permite localizar %k1. Es posible que queden algunos datos "
        "en su sistema. Sin embargo, esto no afectará negativamente a su sistema."},
    {181, "Eliminar componentes como plug-ins\n\t"},
    {182, "Eliminar carpetas de componentes en USER\n\t"},
    {183, "Eliminar claves de componentes en USER\n\t"},
    {184, "Eliminar carpetas de componentes en MACHINE\n\t"},
    {185, "Eliminar claves de componentes en MACHINE\n\t"},
    {186, "Eliminar las entradas del Registro de la aplicación"},
    {187, "Quitar de 'CONFIGURACIÓN / AGREGAR O QUITAR PROGRAMAS'"},

    // Host plug-ins
    {188, "Plug-in para Premiere %s"},
    {189, "Copiar el plug-in de Premiere %k1 en"},
    {190, "Crear carpeta en Premiere"},
    {191, "Preparar el Registro para el plug-in de Premiere"},
    {192, "Plug-in para MediaStudio %s"},
    {193, "Copiar el plug-in de MediaStudio %k1 en"},
    {194, "Plug-in para VideoStudio %s"},
    {195, "Copiar el plug-in de VideoStudio %k1 en"},
    {196, "Plug-in para %s"},
    {197, "Copiar el plug-in de Canopus %k1 en"},
    {198, "Crear carpeta en Rex"},
    {199, "Preparar el Registro para el plug-in de Rex"},

    // Finish page close button and missing installation for an extra pack
    {200, "Finalizar"},
    {201,
        "La ampliación %k63 requiere una\n"
        "instalación completa de %k1.\n\n"
        "Instale primero la versión completa de %k1 [%k4].\n"
        "Si aún no tiene una versión completa, puede\n"
        "descargar gratuitamente una versión de prueba."},

    // Registration and further host plug-ins
    {202, "Eliminar componentes del Registro"},
    {203, "Registrar como componente de DirectX Media.\n(Sony Vegas)"},
    {204, "Registrar componentes"},
    {205, "Plug-in para Pinnacle Edition %s"},
    {206, "Copiar el plug-in de Pinnacle Edition %k1 en"},
    {207, "Plug-in para Pinnacle Studio %s"},
    {208, "Copiar el plug-in de Pinnacle Studio %k1 en"},
    {209, "Plug-in para Edius %s"},
    {210, "Copiar el plug-in de Edius %k1 en"},
};

// Joins the three tables in the order wizard texts, codec-offer texts, step texts; their id ranges
// (2–144, 156–162, 163–210) do not overlap. The leading 34 is passed to LanguageTables as it
// stands. Because the doubled ids 21 and 31 sit in kWizardTexts, each later wording must stay
// after its earlier one.
constexpr LanguageTables kTables{34, kWizardTexts, kCodecOfferTexts, kStepTexts};

}  // namespace

// Returns a reference to this file's single constant table object. The object has static storage,
// so the reference stays valid for the whole program and every call yields the same object.
const LanguageTables& SpanishTexts() { return kTables; }

}  // namespace wizard
