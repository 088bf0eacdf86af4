// Portuguese (European) texts of the setup wizard.
#include "wizard/text_table.h"

namespace wizard {
namespace {

// Texts 21 and 31 are written twice, as in every language: the second
// wording replaces the first.
constexpr TextEntry kWizardTexts[] = {
    // Install: window title, welcome page, license agreement
    {2, "Instalação de %k63 – um produto Quorin "},
    {3, "Bem-vindo à instalação"},
    {7,
        "Um produto Quorin.\n\n"
        "Este assistente irá instalar «%k63» no seu computador.\n"
        "Clique em SEGUINTE para iniciar a instalação. Se não pretender\n"
        "instalar «%k63» neste momento, clique em CANCELAR."},
    {8,
        "IMPORTANTE – LEIA COM ATENÇÃO: ESTE CONTRATO DE LICENÇA É UM ACORDO JURÍDICO ENTRE SI E A QUORIN "
        "RELATIVO AO PRODUTO DE SOFTWARE NIVELMARK. AO INSTALAR, COPIAR OU UTILIZAR DE QUALQUER OUTRA FORMA "
        "O SOFTWARE, ACEITA FICAR VINCULADO AOS TERMOS DESTE CONTRATO. SE NÃO CONCORDAR, NÃO INSTALE O "
        "SOFTWARE.\n\n"
        "1. Concessão de licença\n"
        "A Quorin concede-lhe uma licença não exclusiva e intransmissível para instalar e utilizar uma cópia "
        "do Nivelmark num único computador de cada vez, para uso pessoal ou profissional. Pode efetuar uma "
        "cópia de segurança do software, exclusivamente para fins de arquivo.\n\n"
        "2. Propriedade e direitos de autor\n"
        "O software, incluindo o código de programa, a documentação, as imagens e os sons, é propriedade da "
        "Quorin e dos seus licenciantes e está protegido pela legislação sobre direitos de autor e por "
        "tratados internacionais. O software é licenciado, não vendido; este contrato não lhe confere "
        "qualquer direito de propriedade sobre o mesmo. Todos os direitos não expressamente concedidos "
        "ficam reservados à Quorin.\n\n"
        "3. Restrições\n"
        "Não é permitido efetuar engenharia inversa, descompilar ou desmontar o software, exceto na medida "
        "em que a legislação aplicável o permita expressamente. Não é permitido alugar, locar, emprestar, "
        "vender ou sublicenciar o software, nem remover ou alterar avisos de direitos de autor ou "
        "identificações do produto. Não pode transmitir a terceiros o seu número de série nem os seus dados "
        "de registo.\n\n"
        "4. Títulos, modelos e conteúdos de exemplo\n"
        "Os títulos, modelos, tipos de letra, fundos e clips de exemplo fornecidos com o Nivelmark podem ser "
        "utilizados nas suas próprias produções de vídeo, incluindo produções comerciais. Não é permitido "
        "distribuí-los isoladamente nem como parte de outra coleção de modelos ou conteúdos.\n\n"
        "5. Atualizações e pacotes adicionais\n"
        "As atualizações e os pacotes adicionais que a Quorin fornece para o Nivelmark fazem parte do "
        "software e estão abrangidos por este contrato, salvo se forem acompanhados de condições próprias. "
        "Os pacotes adicionais requerem uma versão completa do Nivelmark instalada. Uma atualização só pode "
        "ser utilizada pelo titular de uma licença da versão que atualiza.\n\n"
        "6. Garantia limitada\n"
        "A Quorin garante que o software funcionará substancialmente conforme descrito na respetiva "
        "documentação durante um período de 90 dias a contar da data de aquisição. Ao abrigo desta "
        "garantia, o seu único direito é, por opção da Quorin, a reparação ou substituição do software ou o "
        "reembolso do preço pago. Para além desta garantia limitada, o software é fornecido «tal como está», "
        "sem qualquer tipo de garantia.\n\n"
        "7. Limitação de responsabilidade\n"
        "Na medida máxima permitida pela legislação aplicável, a Quorin não será responsável por quaisquer "
        "danos indiretos, acidentais ou consequenciais, incluindo perda de dados, lucros ou negócios, "
        "resultantes da utilização ou da impossibilidade de utilização do software, mesmo que a Quorin tenha "
        "sido avisada da possibilidade de tais danos. Em qualquer caso, a responsabilidade da Quorin "
        "limita-se ao preço que pagou pelo software.\n\n"
        "8. Cessação\n"
        "Esta licença permanece em vigor até à sua cessação. Pode pôr-lhe termo em qualquer momento, "
        "removendo o software do seu computador. A licença cessa automaticamente se não cumprir qualquer um "
        "dos seus termos. Em caso de cessação, deve deixar de utilizar o software e destruir todas as cópias "
        "do mesmo, incluindo a cópia de segurança e quaisquer cópias noutros suportes.\n\n"
        "9. Lei aplicável\n"
        "Este contrato rege-se pela lei do país em que a Quorin tem a sua sede social. Se alguma disposição "
        "deste contrato for considerada inválida, as restantes disposições mantêm-se em vigor. Os seus "
        "direitos legais enquanto consumidor não são afetados por este contrato."},

    // Uninstall: welcome page and window title
    {15, "Remover %k63"},
    {16,
        "Um produto Quorin.\n\n"
        "Este assistente irá remover %k63 do seu computador.\n"
        "Clique em SEGUINTE para iniciar a desinstalação.\n"
        "Se não pretender remover %k63\n"
        "neste momento, clique em CANCELAR."},
    {17, "Desinstalação de %k63 – um produto Quorin "},

    // Finish pages of install and uninstall
    {20, "A instalação de %k63 foi concluída."},
    {21, "A instalação de %k63 foi concluída.\n\nA sua equipa Quorin"},
    {21,
        "A instalação de %k63 foi concluída.\n\n"
        "Desejamos-lhe muito sucesso com %k63!\n\n"
        "A sua equipa Quorin"},
    {22, "A desinstalação de %k63 foi concluída."},
    {23,
        "%k5 foi removido do seu sistema.\n\n\n"
        "Pode voltar a instalar %k63 ou outros\n"
        "produtos Quorin em qualquer altura."},
    {25, "Iniciar %k63 %k4"},

    // Update: window title, welcome and finish pages
    {27, "Instalar uma atualização de %k63 – um produto Quorin "},
    {28, "Instalar atualização de %k63"},
    {29,
        "Um produto Quorin.\n\n"
        "Este assistente irá adicionar ou atualizar componentes de %k63\n"
        "no seu computador.\n"
        "Clique em SEGUINTE para iniciar a atualização.\n"
        "Se não pretender efetuar alterações em %k63\n"
        "neste momento, clique em CANCELAR."},
    {30, "A atualização de %k63 foi concluída"},
    {31, "%k63 foi atualizado.\n\nA sua equipa Quorin"},
    {31,
        "%k63 foi instalado e atualizado.\n\n"
        "Desejamos-lhe muito sucesso com %k63!\n\n"
        "A sua equipa Quorin"},

    // Ready pages: install, uninstall, update
    {35, "Pronto para instalar?"},
    {36, "Configuração da instalação:"},
    {37, "Instalar"},
    {38, "Pronto para desinstalar?"},
    {39, "Serão executados os seguintes passos:"},
    {40, "Iniciar a desinstalação"},
    {41, "Pronto para instalar a atualização?"},
    {42, "Serão executados os seguintes passos:"},
    {43, "Iniciar a atualização"},

    // Home page, support e-mail body, extra-pack finish page
    {45, "%k63 – Abrir a página Web\n\n%k44"},
    {56, "\n\nExmos. Senhores,\n...\n\n\n\n<< Indique aqui: número de telefone e morada do remetente >>"},
    {67,
        "A instalação de %k63 foi concluída.\n"
        "Para se familiarizar com o programa, recomendamos que\n"
        "siga o tutorial.\n"
        "Para consultar definições específicas,\n"
        "utilize a ajuda integrada no programa.\n\n"
        "Desejamos-lhe muito sucesso com %k63!\n\n"
        "A sua equipa Quorin"},
    {72, "Em caso de problemas, envie-nos um e-mail..."},
    {93, "%k63 %k4 – Manual"},

    // Copy progress
    {99, "%s\n%s\n para \n%s\n\n%d ficheiros concluídos"},
    {100, "%s\n%s\n para \n%s\n\n%d de %d ficheiros concluídos"},
    {101, "A calcular o tamanho total..."},
    {102, "A copiar..."},

    // Error requesters
    {103, "Ao processar\n\n %#s \n\nocorreu o seguinte erro:\n\n+++ %s (%d) +++\n%s"},
    {104, "\n\nIgnorar e continuar?"},
    {105, "Não foi possível criar a pasta\n\n %#s \n\n+++ %s (%d) +++\n%s"},
    {106,
        "Processo concluído com %d erros.\n"
        "Devido à situação atual, poderão ocorrer erros ou\n"
        "problemas nos passos seguintes."},
    {107,
        "O acesso ao ficheiro foi negado.\n"
        "Antes de começar, certifique-se de que\n"
        "tem permissão para instalar programas."},
    {108,
        "Este ficheiro está protegido contra escrita. Desative a proteção\n"
        "contra escrita apenas se estiver plenamente consciente\n"
        "das possíveis consequências."},
    {109,
        "O ficheiro já está a ser utilizado.\n"
        "Feche todos os programas abertos afetados por\n"
        "esta instalação antes de continuar."},
    {110, "OK"},
    {111, "Cancelar"},

    // Uninstall progress
    {112, "Eliminar pasta\n%s"},
    {113, "Eliminar ficheiro\n%s"},
    {114, "Eliminar chave do registo\n%s"},
    {115, "Eliminar valor do registo\n%s"},

    // Progress window
    {116, "Cancelar a instalação?"},
    {117, "%k63 – Instalação..."},

    // Destination page
    {118, "Escolher a pasta de destino"},
    {119, "Finalidade"},
    {120,
        "O programa e os respetivos dados serão\n"
        "gravados no disco rígido: aprox. %k10\n\n"
        "Será criada automaticamente\n"
        "uma subpasta %k1.\n\n\n"
        "Selecione a pasta de destino ou\n"
        "clique em SEGUINTE para continuar."},
    {121, "Procurar"},
    {122, "Espaço disponível: %LD bytes"},
    {123, "Destino selecionado: %#s"},
    {124, "Escolha um disco rígido com mais espaço"},
    {125, "Unidade não reconhecida"},
    {126, "Não foi possível encontrar a unidade de destino\nou esta não é um disco rígido interno."},
    {127, "Escolha um disco rígido"},
    {128, "O destino tem de ser uma pasta!"},
    {129, "Falta a letra da unidade"},

    // Ready page without jobs
    {130, "Operação não permitida."},
    {131, "Se necessário, contacte o suporte técnico\n"},

    // Buttons and labels of the pages
    {132, "Seguinte >>"},
    {133, "<< Anterior"},
    {134, "Produto"},
    {135, "Direitos de autor"},
    {136, "Contrato de licença"},
    {137, "Aceito os termos deste contrato de licença"},

    // Time estimate
    {138, "Faltam %0.1f minutos"},
    {139, "Faltam %.0f segundos"},
    {140, "   (total: %0.1f minutos)"},

    // Support e-mail and finish page buttons
    {141,
        "Para obter uma resposta rápida ao seu problema, pode enviar agora\n"
        "um e-mail ao fabricante. Se anexar ficheiros (registo, etc.) ao seu\n"
        "e-mail, o tempo de análise será reduzido e poderá ser encontrada\n"
        "rapidamente uma solução.\n\n"
        "Prima «OK» se pretender enviar um e-mail agora."},
    {142, "Erro ao criar o e-mail.\n\nNão foi encontrada nenhuma conta de e-mail."},
    {143, "Iniciar %k63"},
    {144, "Versão mais recente na Internet..."},
};

// The page that offers other makers' codec packages is in no page sequence;
// its texts are still loaded.
constexpr TextEntry kCodecOfferTexts[] = {
    {156, "Codecs recomendados"},
    {157, "Pacotes de codecs adicionais"},
    {158, "Alguns formatos de vídeo necessitam de codecs que não fazem parte do Windows."},
    {159, "Instalar os pacotes de codecs selecionados"},
    {160, "Ignorar"},
    {161, "Transferir e instalar"},
    {162,
        "Alguns dos seus ficheiros de vídeo poderão necessitar de codecs de outros fabricantes para serem abertos em %k63.\n"
        "Recomendamos os pacotes abaixo; cada um é instalado pelo respetivo programa de instalação.\n"
        "Pode instalá-los agora ou mais tarde."},
};

// Portuguese step and error texts, numbered 163 to 210 with no gap, matching the numbers of the
// Polish step table. Long entries are split over adjacent string literals that the compiler joins
// into one string. Only the written \n escapes break lines: a line break in the source adds none,
// and leaving out a \n at a split runs two lines together. Entries 181 to 185 end in \n\t with
// nothing after it. Numbers 163 and 200 hold different words here ("Sair" and "Concluir") even
// though they share one word in Polish.
constexpr TextEntry kStepTexts[] = {
    // Missing installation and plug-in page
    {163, "Sair"},
    {164, "Erro: não foi encontrada nenhuma instalação."},
    {165,
        "O software só pode ser atualizado após\n"
        "uma instalação completa.\n\n"
        "Instale primeiro a versão completa de %k1 [%k4].\n"
        "Se ainda não possuir uma versão completa, pode\n"
        "transferir gratuitamente uma versão de avaliação."},
    {166, "Escolher plug-ins"},
    {167,
        "Alguns programas de edição permitem integrar diretamente outros programas, como o Nivelmark,\n"
        "para facilitar a edição. Foram detetados automaticamente no seu sistema os seguintes programas\n"
        "de edição compatíveis com plug-ins. Para instalar um plug-in do Nivelmark,\n"
        "assinale a caixa de verificação correspondente."},

    // Install steps
    {168, "Copiar o programa %k1 para"},
    {169, "Copiar o programa principal de %k1 para"},
    {170, "Copiar clipart para"},
    {171, "Preparar a configuração"},
    {172, "Copiar recursos para"},
    {173, "Copiar exemplos, tutoriais... para"},
    {174, "Preparar a desinstalação de %k1"},
    {175, "Criar entradas de registo para a aplicação"},
    {176, "Registar em 'DEFINIÇÕES / ADICIONAR OU REMOVER PROGRAMAS'"},
    {177, "Adicionar ao menu Iniciar:\n\t%k25"},
    {178, "Criar ícone no ambiente de trabalho:\n\t%k46"},

    // Uninstall steps
    {179, "Eliminar %k1\n\t%k19"},
    {180,
        "A entrada de registo que permite localizar %k1 não existe. Poderão ainda restar alguns dados no "
        "seu sistema. No entanto, isto não afetará negativamente o seu sistema."},
    {181, "Eliminar componentes como plug-ins\n\t"},
    {182, "Eliminar pastas de componentes em USER\n\t"},
    {183, "Eliminar chaves de componentes em USER\n\t"},
    {184, "Eliminar pastas de componentes em MACHINE\n\t"},
    {185, "Eliminar chaves de componentes em MACHINE\n\t"},
    {186, "Eliminar as entradas de registo da aplicação"},
    {187, "Remover de 'DEFINIÇÕES / ADICIONAR OU REMOVER PROGRAMAS'"},

    // Host plug-ins
    {188, "Plug-in para Premiere %s"},
    {189, "Copiar o plug-in %k1 do Premiere para"},
    {190, "Criar pasta no Premiere"},
    {191, "Preparar o registo para o plug-in do Premiere"},
    {192, "Plug-in para MediaStudio %s"},
    {193, "Copiar o plug-in %k1 do MediaStudio para"},
    {194, "Plug-in para VideoStudio %s"},
    {195, "Copiar o plug-in %k1 do VideoStudio para"},
    {196, "Plug-in para %s"},
    {197, "Copiar o plug-in %k1 do Canopus para"},
    {198, "Criar pasta no Rex"},
    {199, "Preparar o registo para o plug-in do Rex"},

    // Finish page close button and missing installation for an extra pack
    {200, "Concluir"},
    {201,
        "A extensão %k63 necessita de uma\n"
        "instalação completa de %k1.\n\n"
        "Instale primeiro a versão completa de %k1 [%k4].\n"
        "Se ainda não possuir uma versão completa, pode\n"
        "transferir gratuitamente uma versão de avaliação."},

    // Registration and further host plug-ins
    {202, "Remover componentes do registo"},
    {203, "Registar como componente DirectX Media.\n(Sony Vegas)"},
    {204, "Registar componentes"},
    {205, "Plug-in para Pinnacle Edition %s"},
    {206, "Copiar o plug-in %k1 do Pinnacle Edition para"},
    {207, "Plug-in para Pinnacle Studio %s"},
    {208, "Copiar o plug-in %k1 do Pinnacle Studio para"},
    {209, "Plug-in para Edius %s"},
    {210, "Copiar o plug-in %k1 do Edius para"},
};

// Same shape as the Polish bundle: the leading number, here 351, then the wizard, codec-offer and
// step tables. The arrays must stay in that order so that each language puts its texts in the same
// slots. The arrays live in the unnamed namespace with static storage, so the bundle can refer to
// them for the whole run.
constexpr LanguageTables kTables{351, kWizardTexts, kCodecOfferTexts, kStepTexts};

}  // namespace

// Returns the constant Portuguese bundle by reference and does no other work. The bundle has
// static storage and is constant-initialized, so the reference stays valid for the program's life
// and is usable even during other files' static initialization. Like the Polish accessor, this is
// the file's only name with external linkage.
const LanguageTables& PortugueseTexts() { return kTables; }

}  // namespace wizard
