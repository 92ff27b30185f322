// The Modelo 390 drafts of the five designs over their shipped definitions:
// every item exists, the pages printed only with data and the page lists,
// the formats of the boxes, the copies and the modes.

#include <QRegularExpression>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/report/ModeloInforme.h"
#include "tax/data/SalidaFormulariosPrueba.h"
#include "tax/data/vat/Borrador390.h"

namespace {

using TImprimir390 = void (*)(RegistroBorrador390);

// Runs the printing routine of each 390 design against the report definition and compares what was
// recorded with the expected pages, texts and outputs. Identificado builds a record with
// identification data only and Lleno fills the numbered boxes on top of it. A test then sets the
// print mode, calls the routine and reads the result through Lista, Salidas, Escrito or EnPagina.
// Recorded operations pile up over the calls of one test, so a test that prints twice clears them
// wherever the first run could answer for the second. The case tables supply the routine, the data
// and the expected page list.
struct CasoDiseno {
  const char* Nombre;
  const char* Proyecto;
  TImprimir390 Imprimir;
  // Pages printed when every box is filled. It is checked against the page operations, the entries
  // of the page list and the page count sent to the printer.
  int Paginas;
  const char* ListaSinDatos;  // the pages of a draft with no optional data
};

// GoogleTest finds this by the namespace of its argument, so it has to stay beside the struct.
// Failures then show the case name instead of the raw bytes of the object.
void PrintTo(const CasoDiseno& Caso, std::ostream* Salida) { *Salida << Caso.Nombre; }

const std::vector<CasoDiseno>& Disenos() {
  // Built on the first call, so the table does not depend on the initialisation order of other
  // static objects, and the returned reference stays valid for the whole run.
  static const std::vector<CasoDiseno> d{
      {"Hasta2008", "MODELO390", ImprimirBorrador390_2008, 7, "Pagina1,Pagina2,Pagina3,Pagina6"},
      {"De2009", "MODELO390_9", ImprimirBorrador390_2009, 7, "Pagina1,Pagina2,Pagina3,Pagina6"},
      {"De2010", "MODELO390_10", ImprimirBorrador390_2010, 9, "Pagina1,Pagina2,Pagina3,Pagina4,Pagina7"},
      {"De2012", "MODELO390_12", ImprimirBorrador390_2012, 9, "Pagina1,Pagina2,Pagina3,Pagina4,Pagina7"},
      {"Desde2014", "MODELO390_15", ImprimirBorrador390_2014, 9, "Pagina1,Pagina2,Pagina3,Pagina4,Pagina7"},
  };
  return d;
}

// The smallest record the tests print: who declares and when, with no numbered box set. The pages
// that come out for it are the fixed ones of a design.
RegistroBorrador390 Identificado() {
  RegistroBorrador390 r;
  // Runs before the assignments, so that nothing it sets can overwrite the values below.
  InicializarBorrador390(r);
  r.Ano = 2014;
  r.Fecha = 20150130;
  r.FechaJuridica = 20150130;
  // One day later than the other two dates, so that a design printing the wrong one of the pair
  // shows it: 20150130 gives "30 de Enero de 2015" and 20150131 gives "31 de Enero de 2015".
  r.FechaFisicas = 20150131;
  r.NIF = "B12345674";
  r.Nombre = "MUÑOZ & HIJOS, S.L.";
  r.Poblacion = "Madrid";
  r.Telefono = "915551234";
  r.Sustitutiva = true;
  r.Anterior = "3901111111111";
  r.NIFFisicas = "25296158E";
  r.NombreFisicas = "PEREZ GARCIA, MARIA";
  r.PostalFisicas = "28013";
  return r;
}

// Every box of every kind filled, so that every page is printed and every
// item written.
RegistroBorrador390 Lleno() {
  RegistroBorrador390 r = Identificado();
  // Odd boxes get the mark "*" and even ones a text such as "T2", so both ways of printing a text
  // box are used.
  for (int n = 1; n <= 100; ++n) r.Textos[n] = n % 2 ? QStringLiteral("*") : QStringLiteral("T%1").arg(n);
  // Gives the valid dates from 1 to 10 January 2014; box 1 is 20140101 and is printed as
  // "01/01/2014".
  for (int n = 1; n <= 10; ++n) r.Fechas[n] = 20140100 + n;
  // No amount is zero, because a zero amount is not written and its page may be left out. The
  // boxes count from 1, like the item names.
  for (int n = 1; n <= 1000; ++n) r.Importes[n] = n + 0.25;
  for (int n = 1; n <= 60; ++n) r.Numeros[n] = n;
  return r;
}

class Borrador390 : public SalidaFormularios {
 protected:
  // Returns the page list when there was exactly one output. Any other count gives a text such as
  // "<2 salidas>", so the comparison fails with the reason in view and an empty list is never
  // indexed.
  QString Lista() const {
    const QList<TOperacionBorrador> s = Salidas();
    return s.size() == 1 ? s[0].Valor : QStringLiteral("<%1 salidas>").arg(s.size());
  }
};

class DisenoBorrador390 : public Borrador390, public ::testing::WithParamInterface<CasoDiseno> {};

// With every page printed: no message (every item the routine writes is in
// the definition), every page in the list, and each page drawn to a PNG.
TEST_P(DisenoBorrador390, CadaElementoExisteYCadaPaginaSeDibuja) {
  RegistroBorrador390 r = Lleno();
  // This mode fills the items without sending the draft anywhere, hence the empty list of outputs
  // checked below.
  r.ModoImpresion = miInicializar;
  GetParam().Imprimir(r);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(Salidas().isEmpty());
  int paginas = 0;
  // An operation 0 with a non-empty Valor counts as a page; the other operations in the record are
  // passed over.
  for (const TOperacionBorrador& o : operaciones)
    paginas += o.Operacion == 0 && !o.Valor.isEmpty();
  EXPECT_EQ(paginas, GetParam().Paginas);
  // Stops the test here when nothing was recorded, since first() needs a non-empty list.
  ASSERT_FALSE(operaciones.isEmpty());
  EXPECT_EQ(operaciones.first().Nombre, QString(GetParam().Proyecto) + ",Modelo390");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina1", "EtiBorrador"), "Borrador");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina2", "EtiNIF"), "B12345674");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina1", "EtiNIF1"), "B12345674");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina1", "EtiNIFFisicas"), "25296158E");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina1", "EtiFecha1"), "01/01/2014");
  Dibujar("Modelo390", "borradores390", GetParam().Nombre);
}

// Every box of the screen's pages (the report Pantalla390 of the designs
// that ship one) is printed by the draft: with every box filled, the
// draft's item of the same name holds a text.
TEST_P(DisenoBorrador390, ElBorradorImprimeCadaCasillaDeLasPaginasDeLaPantalla) {
  RegistroBorrador390 r = Lleno();
  r.ModoImpresion = miInicializar;
  GetParam().Imprimir(r);
  // Read after the routine has run, because the texts looked up below are the ones it left in the
  // definition.
  TProyectoInforme* p = ProyectoRaveActual();
  ASSERT_NE(p, nullptr);
  TInformeDefinido* pantalla = p->Informe(QStringLiteral("Pantalla390"));
  TInformeDefinido* borrador = p->Informe(QStringLiteral("Modelo390"));
  // Checked before the skip, so that a design without screen pages still fails if its draft report
  // cannot be found.
  ASSERT_NE(borrador, nullptr);
  if (!pantalla) GTEST_SKIP() << "this design ships no screen pages";
  // The anchors leave only plain numbered boxes: EtiImporte84 matches, while EtiImporte84Bis,
  // EtiNIF and EtiFecha1 do not.
  const QRegularExpression casilla(QStringLiteral("^Eti(Texto|Numero|Importe)\\d+$"));
  QStringList sinImprimir;
  for (const TPaginaInforme& pagina : pantalla->Paginas)
    for (const TElementoInforme& e : pagina.Elementos) {
      if (!casilla.match(e.Nombre).hasMatch()) continue;
      bool impreso = false;
      // The draft may hold the box on another page than the screen does, so all its pages are
      // searched. One item with a text is enough, and a page without the item gives a null
      // pointer.
      for (TPaginaInforme& b : borrador->Paginas) {
        const TElementoInforme* x = b.Elemento(e.Nombre, TTipoElemento::Texto);
        impreso = impreso || (x && !x->Texto.isEmpty());
      }
      // The names are collected and compared at the end, so a single failure lists every box that
      // was not printed.
      if (!impreso) sinImprimir << e.Nombre;
    }
  EXPECT_EQ(sinImprimir, QStringList());
}

TEST_P(DisenoBorrador390, SinDatosOpcionalesLasPaginasFijas) {
  RegistroBorrador390 r = Identificado();
  r.ModoImpresion = miImpresora;
  GetParam().Imprimir(r);
  EXPECT_EQ(Lista(), GetParam().ListaSinDatos);
  ASSERT_EQ(impresas.size(), 1);
  // The page count sent to the printer has to agree with the list:
  // "Pagina1,Pagina2,Pagina3,Pagina6" means 4 pages.
  EXPECT_EQ(impresas[0], QString(GetParam().ListaSinDatos).split(',').size());
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// Copias 2: the whole draft, with the same page list, twice; 0 nothing.
TEST_P(DisenoBorrador390, CopiasDelBorradorEntero) {
  RegistroBorrador390 r = Lleno();
  r.ModoImpresion = miImpresora;
  r.Copias = 2;
  GetParam().Imprimir(r);
  const QList<TOperacionBorrador> s = Salidas();
  // Two copies are two separate outputs, each with the full list, and not one output with a copy
  // count.
  ASSERT_EQ(s.size(), 2);
  EXPECT_EQ(s[0].Valor, s[1].Valor);
  EXPECT_EQ(s[0].Valor.split(',').size(), GetParam().Paginas);
  EXPECT_EQ(impresas, (QList<int>{GetParam().Paginas, GetParam().Paginas}));
  // Without this the operations of the two copies would still be there and hide whether zero
  // copies print nothing.
  operaciones.clear();
  r.Copias = 0;
  GetParam().Imprimir(r);
  EXPECT_TRUE(operaciones.isEmpty());
}

TEST_P(DisenoBorrador390, ModosDeSalida) {
  RegistroBorrador390 r = Identificado();
  // The same record goes through five modes and nothing is cleared in between, so the checks below
  // depend on this order. Only three of the runs leave an output: two reach the viewer and one the
  // mail.
  for (TModosImpresion m : {miPantalla, miPDF, miMail, miGrabarPDF, miInicializar}) {
    r.ModoImpresion = m;
    GetParam().Imprimir(r);
  }
  const QList<TOperacionBorrador> s = Salidas();
  ASSERT_EQ(s.size(), 3);
  EXPECT_EQ(s[0].Operacion, 5);
  EXPECT_EQ(s[1].Operacion, 4);
  EXPECT_EQ(s[2].Operacion, kOperacionCorreo);
  EXPECT_EQ(s[2].Documento, "Modelo390");
  for (const TOperacionBorrador& o : s) EXPECT_EQ(o.Nombre, "Modelo390");
  EXPECT_EQ(visor.size(), 2);
  EXPECT_EQ(correos.size(), 1);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Disenos, DisenoBorrador390, ::testing::ValuesIn(Disenos()),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// ------------------------------------------- pages printed only with data

struct CasoPaginas {
  const char* Nombre;
  TImprimir390 Imprimir;
  // Adds to the identified record the data under test, so each case shows just the boxes that
  // bring in a page.
  std::function<void(RegistroBorrador390&)> Datos;
  const char* Lista;
};

void PrintTo(const CasoPaginas& Caso, std::ostream* Salida) { *Salida << Caso.Nombre; }

class Paginas390 : public Borrador390, public ::testing::WithParamInterface<CasoPaginas> {};

TEST_P(Paginas390, LaListaDePaginas) {
  RegistroBorrador390 r = Identificado();
  GetParam().Datos(r);
  // This mode gives one output, which Lista needs to return the page list.
  r.ModoImpresion = miPantalla;
  GetParam().Imprimir(r);
  EXPECT_EQ(Lista(), GetParam().Lista);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// Several cases come in pairs to show that a condition belongs to a design: amount 523 brings page
// 7 in 2009 but nothing in 2008, and amount 654 brings page 8 in 2014 but nothing in 2012. The
// amount of -3 shows that a negative value counts as data.
INSTANTIATE_TEST_SUITE_P(
    Casos, Paginas390,
    ::testing::Values(
        CasoPaginas{"De2009SoloTexto46", ImprimirBorrador390_2009, [](auto& r) { r.Textos[46] = "ABC"; },
                    "Pagina1,Pagina2,Pagina3,Pagina6,Pagina7"},
        CasoPaginas{"De2009Texto55Marcado", ImprimirBorrador390_2009, [](auto& r) { r.Textos[55] = "*"; },
                    "Pagina1,Pagina2,Pagina3,Pagina6,Pagina7"},
        CasoPaginas{"Hasta2008Importe523NoCuenta", ImprimirBorrador390_2008, [](auto& r) { r.Importes[523] = 5; },
                    "Pagina1,Pagina2,Pagina3,Pagina6"},
        CasoPaginas{"De2009Importe523", ImprimirBorrador390_2009, [](auto& r) { r.Importes[523] = 5; },
                    "Pagina1,Pagina2,Pagina3,Pagina6,Pagina7"},
        CasoPaginas{"Hasta2008Texto73", ImprimirBorrador390_2008, [](auto& r) { r.Textos[73] = "*"; },
                    "Pagina1,Pagina2,Pagina3,Pagina4,Pagina6"},
        CasoPaginas{"De2010Importe82", ImprimirBorrador390_2010, [](auto& r) { r.Importes[82] = 1; },
                    "Pagina1,Pagina2,Pagina3,Pagina4,Pagina6,Pagina7"},
        CasoPaginas{"De2010Importe189", ImprimirBorrador390_2010, [](auto& r) { r.Importes[189] = -3; },
                    "Pagina1,Pagina2,Pagina3,Pagina4,Pagina7,Pagina9"},
        CasoPaginas{"De2012Importe654NoCuenta", ImprimirBorrador390_2012, [](auto& r) { r.Importes[654] = 9; },
                    "Pagina1,Pagina2,Pagina3,Pagina4,Pagina7"},
        CasoPaginas{"Desde2014Importe654", ImprimirBorrador390_2014, [](auto& r) { r.Importes[654] = 9; },
                    "Pagina1,Pagina2,Pagina3,Pagina4,Pagina7,Pagina8"},
        CasoPaginas{"Desde2014Todas", ImprimirBorrador390_2014,
                    [](auto& r) {
                      // Four boxes are enough for the optional pages 5, 6, 8 and 9, which join the
                      // fixed 1, 2, 3, 4 and 7. The text is not a mark, as any text counts here.
                      r.Textos[74] = "X1";
                      r.Importes[79] = 1;
                      r.Importes[656] = 1;
                      r.Importes[155] = 1;
                    },
                    "Pagina1,Pagina2,Pagina3,Pagina4,Pagina5,Pagina6,Pagina7,Pagina8,Pagina9"}),
    [](const auto& i) { return std::string(i.param.Nombre); });

// A page left out is neither filled nor selected.
TEST_F(Borrador390, PaginaOmitidaNoSeRellena) {
  RegistroBorrador390 r = Identificado();
  r.ModoImpresion = miInicializar;
  r.Numeros[6] = 7;     // page 5 (condition A), which is not printed
  r.Importes[633] = 8;  // the same page
  ImprimirBorrador390_2010(r);
  EXPECT_EQ(Escrito("EtiNumero6"), "<ninguno>");
  EXPECT_EQ(Escrito("EtiImporte633"), "<ninguno>");
  // A selected page leaves its name in Valor, so its absence from every operation shows that the
  // page was never chosen.
  for (const TOperacionBorrador& o : operaciones) EXPECT_NE(o.Valor, "Pagina5");
}

// ------------------------------------------------------------ values

TEST_F(Borrador390, Hasta2008Casilla84) {
  RegistroBorrador390 r = Identificado();
  r.ModoImpresion = miInicializar;
  ImprimirBorrador390_2008(r);
  // Page 6 is a fixed page of this design, so the item is absent because the amount is zero and
  // not because its page was left out.
  EXPECT_EQ(Escrito("EtiImporte84"), "<ninguno>");
  EXPECT_EQ(Escrito("EtiImporte84Bis"), "<ninguno>");
  // Escrito looks through everything recorded so far, so each run needs an empty record.
  operaciones.clear();
  r.Importes[84] = 1500.5;
  ImprimirBorrador390_2008(r);
  EXPECT_EQ(EnPagina("Modelo390", "Pagina6", "EtiImporte84"), "1.500,50");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina6", "EtiImporte84Bis"), "1.500,50");
  // Only that design repeats the box.
  operaciones.clear();
  ImprimirBorrador390_2009(r);
  EXPECT_EQ(Escrito("EtiImporte84Bis"), "<ninguno>");
  EXPECT_EQ(Escrito("EtiImporte84"), "1.500,50");
}

TEST_F(Borrador390, FormatosDeLasCasillas) {
  // Number boxes use a decimal comma, no thousands separator and no padding zeros, unlike amounts:
  // 1234.5 is "1234,5" as a number and "1.234,50" as an amount.
  EXPECT_EQ(NumeroBorrador390(21), "21");
  EXPECT_EQ(NumeroBorrador390(5.2), "5,2");
  EXPECT_EQ(NumeroBorrador390(12345), "12345");
  EXPECT_EQ(NumeroBorrador390(-0.5), "-0,5");
  RegistroBorrador390 r = Identificado();
  r.ModoImpresion = miInicializar;
  // Numbers and amounts are separate sets that share their numbering, so the same value under the
  // same index shows which format each item takes.
  r.Numeros[21] = 21;
  r.Importes[21] = 21;
  r.Numeros[1] = 1234.5;
  r.Importes[1] = 1234.5;
  r.Textos[20] = "*";
  r.Textos[21] = "Texto";
  ImprimirBorrador390_2010(r);
  EXPECT_EQ(Escrito("EtiNumero21"), "<ninguno>") << "page 5 is not printed";
  EXPECT_EQ(EnPagina("Modelo390", "Pagina2", "EtiImporte21"), "21,00");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina7", "EtiNumero1"), "1234,5");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina2", "EtiImporte1"), "1.234,50");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina1", "EtiTexto20"), "X");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina1", "EtiTexto21"), "Texto");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina1", "EtiTexto22"), "");
  // A numeric box of a printed page: plain; the amount box of the same
  // number: with its decimals.
  r.Textos[73] = "*";
  // The record is not cleared here. The first run did not write EtiNumero21, so the "21" can come
  // only from this one.
  ImprimirBorrador390_2010(r);
  EXPECT_EQ(EnPagina("Modelo390", "Pagina5", "EtiNumero21"), "21");
  EXPECT_EQ(EnPagina("Modelo390", "Pagina2", "EtiImporte21"), "21,00");
}

struct CasoIdentificacion {
  const char* Nombre;
  TImprimir390 Imprimir;
  std::vector<std::pair<const char*, const char*>> Items;  // item, text ("<ninguno>" not written)
};

void PrintTo(const CasoIdentificacion& Caso, std::ostream* Salida) { *Salida << Caso.Nombre; }

class Identificacion390 : public Borrador390, public ::testing::WithParamInterface<CasoIdentificacion> {};

TEST_P(Identificacion390, PrimeraPagina) {
  RegistroBorrador390 r = Identificado();
  r.ModoImpresion = miInicializar;
  GetParam().Imprimir(r);
  // Escrito separates an item written with an empty text, which gives "", from one never written,
  // which gives "<ninguno>". In the 2014 design EtiTexto4 is the first case and EtiTexto3 the
  // second.
  for (const auto& [item, texto] : GetParam().Items) EXPECT_EQ(Escrito(item), texto) << item;
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

// The three designs name their items differently: the first writes the date to EtiFecha, the
// second to EtiFechaJuridica and EtiFechaFisicas, and the replacement mark is expected only in the
// third.
INSTANTIATE_TEST_SUITE_P(
    Disenos, Identificacion390,
    ::testing::Values(
        CasoIdentificacion{"Hasta2011",
                           ImprimirBorrador390_2010,
                           {{"EtiEjercicio", "2014"},
                            {"EtiNIF2", "B12345674"},
                            {"EtiTelefono", "915551234"},
                            {"EtiPoblacion", "Madrid"},
                            {"EtiFecha", "30 de Enero de 2015"},
                            {"EtiSustitutiva", "<ninguno>"},
                            {"EtiFechaJuridica", "<ninguno>"}}},
        CasoIdentificacion{"De2012",
                           ImprimirBorrador390_2012,
                           {{"EtiPoblacionJuridica", "Madrid"},
                            {"EtiFechaJuridica", "30 de Enero de 2015"},
                            {"EtiFechaFisicas", "31 de Enero de 2015"},
                            {"EtiNIF2", "<ninguno>"},
                            {"EtiFecha", "<ninguno>"}}},
        CasoIdentificacion{"Desde2014",
                           ImprimirBorrador390_2014,
                           {{"EtiSustitutiva", "X"},
                            {"EtiAnterior", "3901111111111"},
                            {"EtiPostalFisicas", "28013"},
                            {"EtiTelefono", "<ninguno>"},
                            {"EtiTexto3", "<ninguno>"},
                            {"EtiTexto4", ""}}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

}  // namespace
