// The whole program, offscreen, on the demonstration company: every screen
// with a listing, opened from the menu, lists a row the test wrote to a
// PDF and to the screen, through its record bar's print button and output
// bar or, on the listing screens, through their bar's PDF and screen
// buttons (screen only where that is all the bar offers). Screens the menu
// offers only by the company's parameters (analytic accounting, due dates,
// auxiliary accounts) get them written in the company's parameter record
// before the program reads it. The PDF is a real file of pages; the
// screen's pages carry the listing's title and the row's text. A new
// screen's listing joins by a row of the table.

#include <QFileInfo>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "app/Aplicacion.h"
#include "controls/ControlDatos.h"
#include "controls/Formulario.h"
#include "data/InsertarRegistros.h"
#include "ledger/entries/P06.h"
#include "ledger/entries/P122.h"
#include "ledger/entries/P171.h"
#include "ledger/entries/P25.h"
#include "listings/data/SalidasListado.h"
#include "support/EscritorioGuionado.h"
#include "platform/report/MotorBandas.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "support/MensajesGuionados.h"
#include "support/PdfPrueba.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

namespace {

struct CasoListado {
  const char* nombre;
  const char* menu;
  int pantalla;
  const char* titulo;
  const char* texto;  // of the row the test wrote
  std::function<void()> datos;
  // Leaves the screen on what it lists (default: nothing to do).
  std::function<void(TFormulario*)> preparar;
  // Columns of the company's parameter record 1 and their values, written
  // before the company's parameters are read (default: none).
  QStringList columnasParametros;
  QStringList valoresParametros;
  // How the listing is asked for: with no screen function, through the
  // output bar of the print button of the bar named; otherwise by that
  // bar's buttons for the PDF (0: the bar offers none) and for the screen.
  const char* barra = "Barra1";
  int funcionPDF = 0;
  int funcionPantalla = 0;
  // A screen the menu does not offer: the menu's entry opens this screen,
  // whose Barra1 button of this function opens the listed one.
  int pantallaMenu = 0;
  int funcionMenu = 0;
};

void Teclear(TControlDatos* Campo, const QString& Texto) {
  Campo->Foco();
  Teclado::Teclear(Texto);
  Teclado::Salir();
}

void Insertar(int Fichero, const QStringList& Clave, const QStringList& Campos, const QVariantList& Valores) {
  InsertarRegistroConCampos(Fichero, Clave, Campos, Valores);
}

const CasoListado kCasos[] = {
    {"Grupos", "Grupos", 1, "Grupos", "GRUPO DE PRUEBA",
     [] { Insertar(1, {"8"}, {"NOM"}, {QStringLiteral("GRUPO DE PRUEBA")}); }},
    {"Subgrupos", "Subgrupos", 3, "Subgrupos", "SUBGRUPO DE PRUEBA",
     [] {
       Insertar(1, {"8"}, {"NOM"}, {QStringLiteral("GRUPO OCHO")});
       Insertar(2, {"81"}, {"GRU", "NOM"}, {8, QStringLiteral("SUBGRUPO DE PRUEBA")});
     }},
    {"Cuentas", "Cuentas contables", 2, "Cuentas", "CUENTA DE PRUEBA",
     [] {
       Insertar(1, {"8"}, {"NOM"}, {QStringLiteral("GRUPO OCHO")});
       Insertar(2, {"81"}, {"GRU", "NOM"}, {8, QStringLiteral("SUBGRUPO OCHENTA Y UNO")});
       Insertar(3, {"810"}, {"GRU", "SUB", "NOM"}, {8, 81, QStringLiteral("CUENTA DE PRUEBA")});
     }},
    {"Series", "Series de asiento", 5, "Series de Asientos", "SERIE DE PRUEBA",
     [] { Insertar(4, {"Z"}, {"NOM"}, {QStringLiteral("SERIE DE PRUEBA")}); }},
    {"Conceptos", "Conceptos", 15, "Conceptos", "CONCEPTO DE PRUEBA",
     [] { Insertar(19, {"CP1"}, {"NOM"}, {QStringLiteral("CONCEPTO DE PRUEBA")}); }},
    {"Periodos", "Periodos Contables", 16, "Periodos contables", "Periodo de prueba",
     [] {
       Insertar(20, {"P2031"}, {"NOM", "INI", "FIN", "MON"}, {QStringLiteral("Periodo de prueba"), 20310101, 20311231, 2});
     }},
    {"AsientosPredefinidos", "Creación de Asientos Predefinidos", 18, "Asientos Predefinidos", "APUNTE DE PRUEBA",
     [] {
       Insertar(36, {"PR1"}, {"NOM"}, {QStringLiteral("PLANTILLA DE PRUEBA")});
       Insertar(37, {"PR1", "1"}, {"DES", "CTA", "IMP", "DEBHAB"},
                {QStringLiteral("APUNTE DE PRUEBA"), QStringLiteral("57000001"), 10.0, 1});
     }},
    {"Asientos", "Asientos", 6, "Documento A.2", "VENTA", EscribirAsientosA2024,
     [](TFormulario* f) {
       auto* p = static_cast<TF06*>(f);
       Teclear(p->Ejercicio, QStringLiteral("2024"));
       Teclear(p->Serie, QStringLiteral("A"));
       Teclear(p->Documento, QStringLiteral("2"));
     }},
    {"GruposAnalitica", "Grupos analítica", 33, "Grupos analítica", "GRUPO ANALITICO DE PRUEBA",
     [] { Insertar(443, {"GP1"}, {"NOM"}, {QStringLiteral("GRUPO ANALITICO DE PRUEBA")}); },
     {}, {"EXP"}, {"*"}},
    {"SubgruposExplotacion", "Subgrupos de Explotación", 9, "Subgrupos analítica", "SUBGRUPO ANALITICO DE PRUEBA",
     [] {
       Insertar(443, {"GP1"}, {"NOM"}, {QStringLiteral("GRUPO ANALITICO")});
       Insertar(447, {"GP1", "1"}, {"NOM"}, {QStringLiteral("SUBGRUPO ANALITICO DE PRUEBA")});
     },
     {}, {"EXP"}, {"*"}},
    {"TablasReparto", "Tablas de Reparto", 10, "Tablas Reparto Explotación", "TABLA DE PRUEBA",
     [] { Insertar(26, {"TR1"}, {"NOM"}, {QStringLiteral("TABLA DE PRUEBA")}); }, {}, {"EXP"}, {"*"}},
    {"TiposVencimientos", "Tipos de Vencimientos", 12, "Tipos de Vencimientos", "VENCIMIENTO DE PRUEBA",
     [] { Insertar(28, {"V1"}, {"NOM", "TIP"}, {QStringLiteral("VENCIMIENTO DE PRUEBA"), 1}); }, {}, {"VEN"},
     {"*"}},
    {"CuentasAuxiliares", "Cuentas Auxiliares", 74, "Cuentas Auxiliares", "AUXILIAR DE PRUEBA",
     [] {
       Insertar(3, {"430"}, {"GRU", "SUB", "NOM"}, {4, 43, QStringLiteral("CLIENTES")});
       Insertar(39, {"4301"}, {"GRU", "SUB", "CTA", "NOM"}, {4, 43, 430, QStringLiteral("AUXILIAR DE PRUEBA")});
     },
     {}, {"DIGAUX"}, {"4"}},
    {"Empresas", "Mantenimiento de empresas", 91, "Contabilidades", "Empresa de Demostración, S.L.", [] {}},
    {"LocalizacionErrores", "Localización de Errores", 25, "Errores Año 2024", "El documento contable está descuadrado",
     [] {
       EscribirAsientosA2024();
       Insertar(6, {"2024", "A", "5"}, {"FEC", "DES", "DEB", "HAB", "TIPINT", "ASITIP"},
                {20240120, QStringLiteral("DESCUADRADO"), 10.0, 0.0, 0, 0});
       Insertar(7, {"2024", "A", "5", "1"}, {"FEC", "CTA", "DES", "DEB", "HAB"},
                {20240120, QStringLiteral("57000001"), QStringLiteral("CAJA"), 10.0, 0.0});
     },
     [](TFormulario* f) { Teclear(static_cast<TF25*>(f)->Periodo, QStringLiteral("2024")); }, {}, {}, "Barra1", 3, 1},
    {"BusquedaAsientos", "Búsqueda de Asientos", 122, "Localización de asientos", "VENTA", EscribirAsientosA2024,
     [](TFormulario* f) { Teclear(static_cast<TF122*>(f)->Periodo, QStringLiteral("2024")); }, {}, {}, "Barra1", 3,
     1},
    // Reached from the chart screen's listing button.
    {"PlanCuentas", "Mantenimiento del plan de cuentas", 153, "Plan de Cuentas", "SUBCUENTA DE PRUEBA",
     [] {
       Insertar(415, {"57000099"}, {"NOM", "GRU", "SUB", "CTA", "CTAAUX"},
                {QStringLiteral("SUBCUENTA DE PRUEBA"), 5, 57, 570, 0});
     },
     {}, {}, {}, "Barra1", 3, 1, 152, 10},
    // Its bar offers the screen and the printer only.
    {"PlanCuentas1990", "Listado Plan Cuentas", 31, "Plan de Cuentas", "SUBCUENTA DE PRUEBA",
     [] {
       Insertar(5, {"57000099"}, {"NOM", "GRU", "SUB", "CTA", "CTAAUX"},
                {QStringLiteral("SUBCUENTA DE PRUEBA"), 5, 57, 570, 0});
     },
     {}, {}, {}, "Barra1", 0, 1},
    // The stored assignment of the chart transfer, to the screen only, by
    // the function below the pages.
    {"TraspasoPlan", "Traspaso del plan de cuentas", 154, "Datos de traspaso entre planes de cuenta",
     "CLIENTE DE PRUEBA",
     [] {
       Insertar(20, {"T2008"}, {"NOM", "INI", "FIN", "MON"}, {QStringLiteral("Ejercicio 2008"), 20080101, 20081231, 2});
       Insertar(5, {"4300001"}, {"NOM", "GRU", "SUB", "CTA"}, {QStringLiteral("CLIENTE DE PRUEBA"), 4, 43, 430});
       Insertar(404, {"4300001"}, {"ASIG"}, {QStringLiteral("430000001")});
     },
     {}, {}, {}, "Barra4", 0, 10},
    // The report of the groups made, to the screen only, by the grouping
    // function once the supplier's payments are found.
    {"AgrupacionPagos", "Agrupación de Pagos", 171, "Agrupación de Vencimientos", "C-2",
     [] {
       Insertar(415, {"400000001"}, {"NOM", "GRU", "SUB", "CTA", "TIP"}, {QStringLiteral("PROVEEDOR DE PRUEBA"), 4, 40, 400, 2});
       for (const char* doc : {"1", "2"}) {
         Insertar(6, {"2024", "RC", doc}, {"FEC", "FAC"}, {20240601, QStringLiteral("C-%1").arg(doc)});
         Insertar(27, {"2024", "RC", doc, "1"}, {"TIP", "CLIPRO", "VEN", "COBPAG", "TIPVEN", "IMP"},
                  {2, QStringLiteral("400000001"), 20240630, QStringLiteral("572000001"), QStringLiteral("R"), 100.0});
       }
     },
     [](TFormulario* f) {
       auto* p = static_cast<TF171*>(f);
       p->Periodo->setText(QString());
       p->SerieDocumentos->setText(QString());
       Teclear(p->SubcuentaProveedor, QStringLiteral("400000001"));
       p->SubcuentaProveedor->Foco();
       Teclado::Pulsar(Qt::Key_F5);
     },
     {}, {}, "Barra1", 0, 1},
};

// A failing row is named, not dumped.
void PrintTo(const CasoListado& c, std::ostream* os) { *os << c.nombre; }

class ProgramaListadosTest : public ::testing::TestWithParam<CasoListado> {};

TEST_P(ProgramaListadosTest, ElListadoSaleEnPDFYEnPantalla) {
  const CasoListado& c = GetParam();
  TEntornoPrograma entorno(mbLocal);
  QList<TDatosReport> previews;
  // The PDFs handed to the workstation's PDF reader.
  QStringList& pdfs = Escritorio().documentos;
  pdfs.clear();
  EstablecerPreviewListado([&previews](const TDatosReport& d) { previews << d; });
  const auto quitar = qScopeGuard([] {
    EstablecerPreviewListado({});
    Escritorio().documentos.clear();
  });

  if (!c.columnasParametros.isEmpty())
    entorno.Opciones.AlCrear = [crear = entorno.Opciones.AlCrear, &c](TF00& principal) {
      crear(principal);
      principal.Pasos.CargarEmpresa = [cargar = principal.Pasos.CargarEmpresa, &c] {
        // As the parameters screen saves them, so that the opening reads
        // them and the menu offers what they turn on.
        GrabarRegistroParametros(1, c.columnasParametros, c.valoresParametros);
        return cargar();
      };
    };

  bool ofrecida = false, abierta = false, paginas = false;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // With the 2015 windows a PDF goes to the program's own preview unless
    // the workstation opens PDFs with its reader: this one does, so that
    // the file is written and handed to the reader (the scripted desktop).
    if (TAplicacion* a = ObtenerAplicacion()) a->PDFReader = true;
    c.datos();
    ofrecida = ElegirMenu(principal, QString::fromUtf8(c.menu));
    if (TFormulario* m = c.pantallaMenu ? principal.Pantalla(c.pantallaMenu) : nullptr)
      if (auto* b = m->findChild<TBarra*>(QStringLiteral("Barra1"))) b->Icono(c.funcionMenu)->click();
    TFormulario* f = principal.Pantalla(c.pantalla);
    abierta = f != nullptr;
    TBarra* barra = f ? f->findChild<TBarra*>(QString::fromLatin1(c.barra)) : nullptr;
    abierta = barra != nullptr;
    if (barra && c.preparar) c.preparar(f);
    if (barra && !c.funcionPantalla) {
      // The print button opens the output bar: its third row is the PDF,
      // its first the screen.
      barra->Icono(barra->BotonImprimir)->click();
      barra->MoverOpcionListado(1);
      barra->MoverOpcionListado(1);
      barra->ElegirSalidaListado();
      paginas = !pdfs.isEmpty() && PaginasPdf(pdfs.first()) >= 1;
      barra->Icono(barra->BotonImprimir)->click();
      barra->ElegirSalidaListado();
    } else if (barra) {
      if (c.funcionPDF) {
        barra->Icono(c.funcionPDF)->click();
        paginas = !pdfs.isEmpty() && PaginasPdf(pdfs.first()) >= 1;
      }
      barra->Icono(c.funcionPantalla)->click();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  ASSERT_TRUE(ofrecida) << "the menu does not offer " << c.menu;
  ASSERT_TRUE(abierta);
  EXPECT_EQ(Mensajes().Textos(), QStringList()) << Mensajes().Textos().join('|').toStdString();
  const bool hayPDF = !c.funcionPantalla || c.funcionPDF;
  ASSERT_EQ(pdfs.size(), hayPDF ? 1 : 0);
  if (hayPDF) {
    EXPECT_TRUE(paginas) << pdfs.first().toStdString();
  }
  ASSERT_EQ(previews.size(), 1);
  QStringList textos;
  for (const TPaginaBandas& p : previews.first().Paginas) textos << p.Textos();
  EXPECT_TRUE(textos.contains(QString::fromUtf8(c.titulo))) << textos.join('|').toStdString();
  EXPECT_TRUE(textos.contains(QString::fromUtf8(c.texto))) << textos.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pantallas, ProgramaListadosTest, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoListado>& i) { return std::string(i.param.nombre); });

}  // namespace
