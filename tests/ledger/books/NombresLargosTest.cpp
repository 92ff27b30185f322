// The books that list account names (journal, account statements, monthly
// balances), each on the tiny ledger with a 60-character name on the cash
// subaccount, its account, subgroup and auxiliary account: no text of a
// row stands in the next row's box, in the laid-out pages and in the PDF
// written from them, and the name's first words are printed.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "controls/Entrada.h"
#include "ledger/books/P20.h"
#include "ledger/books/P21.h"
#include "ledger/books/P50.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "support/PalabrasPdf.h"
#include "support/PdfPrueba.h"
#include "support/TextosSobrepuestos.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/PantallaLibroPrueba.h"

namespace {

const char kLargo[] = "Bancos e instituciones de crédito c/c vista, euros, en la UE";

// What each book needs before it lists: its selection.
template <class TPantalla>
void Seleccionar(TPantalla&) {}
template <>
void Seleccionar(TF21& p) {
  p.SubcuentaInicial->setValor(QStringLiteral("43000001"));
  p.SubcuentaFinal->setValor(QStringLiteral("57000001"));
}

template <class TPantalla>
class NombreLargo : public TPantallaLibroPrueba<TPantalla> {
 protected:
  void SetUp() override {
    // The monthly balances work on file 41.
    if constexpr (std::is_same_v<TPantalla, TF50>) tablas_catalogo::ColumnasInstaladas(41);
    TPantallaLibroPrueba<TPantalla>::SetUp();
    if constexpr (std::is_same_v<TPantalla, TF50>) {
      trabajo = BaseTrabajoCatalogo(this->e->App(), {41}, FicherosLibroMinimo());
      this->e->App().AbrirFicheroTemporal(41);
    }
    for (const auto& [fichero, codigo] : {std::pair{415, "57000001"}, std::pair{449, "5700"}, std::pair{413, "570"},
                                          std::pair{412, "57"}})
      this->e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"%1\" SET NOM = '%2' WHERE COD = '%3'")
                                        .arg(TEmpresaPantalla::Tabla(fichero), QString::fromUtf8(kLargo),
                                             QString::fromLatin1(codigo)));
    Mensajes().Limpiar();
  }
  void TearDown() override {
    TPantallaLibroPrueba<TPantalla>::TearDown();
    trabajo.reset();
  }
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
};

using Libros = ::testing::Types<TF20, TF21, TF50>;
TYPED_TEST_SUITE(NombreLargo, Libros);

TYPED_TEST(NombreLargo, NingunaFilaPisaLaSiguiente) {
  const QString largo = QString::fromUtf8(kLargo);
  ASSERT_EQ(largo.size(), 60);
  Seleccionar(*this->p);
  this->p->Barra1Funcion(1);
  ASSERT_FALSE(this->previews.isEmpty()) << Mensajes().Textos().join('|').toStdString();
  const QList<TPaginaBandas>& paginas = this->previews.last().Paginas;
  ASSERT_FALSE(paginas.isEmpty());
  for (const TPaginaBandas& pagina : paginas) EXPECT_EQ(TextosSobrepuestos(pagina), QStringList());
  // The name's first words stand in its row.
  const QStringList t = this->Textos();
  const auto primera = std::find_if(t.begin(), t.end(), [](const QString& x) { return x.contains("Bancos e "); });
  ASSERT_NE(primera, t.end()) << t.join('|').toStdString();
  EXPECT_TRUE(largo.startsWith(primera->mid(primera->indexOf("Bancos e ")))) << primera->toStdString();
  // As drawn: no word of the PDF stands over another.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir carpeta;
  const QString pdf = carpeta.filePath(QStringLiteral("Libro.pdf"));
  ASSERT_TRUE(EscribirPdfListado(paginas, pdf));
  const QList<TPalabraPdf> palabras = PalabrasPdf(pdf);
  ASSERT_FALSE(palabras.isEmpty());
  EXPECT_EQ(PalabrasSobrepuestas(palabras), QStringList());
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

// The account statement's heading line of the cash subaccount, with its
// 60-character name, at each letter size and layout: the name is cut
// before the balance brought forward, which stands whole, and no word of
// the line stands over another.
struct TCasoCabecera {
  const char* Nombre;
  int Tipo;   // 1 abbreviated, 2 extended
  int Letra;  // 1 to 4: 5 to 8 px
};

class CabeceraExtracto : public NombreLargo<TF21>, public ::testing::WithParamInterface<TCasoCabecera> {};

TEST_P(CabeceraExtracto, ElNombreSeCortaAntesDelSaldo) {
  const TCasoCabecera& c = GetParam();
  const QString largo = QString::fromUtf8(kLargo);
  p->SubcuentaInicial->setValor(QStringLiteral("57000001"));
  p->SubcuentaFinal->setValor(QStringLiteral("57000001"));
  p->Tipo->setValor(c.Tipo);
  p->Letra->setValor(c.Letra);
  p->Barra1Funcion(1);
  ASSERT_FALSE(previews.isEmpty()) << Mensajes().Textos().join('|').toStdString();
  const QList<TPaginaBandas>& paginas = previews.last().Paginas;
  ASSERT_FALSE(paginas.isEmpty());
  const TPaginaBandas& pagina = paginas[0];
  const TMarcaPagina* saldo = nullptr;
  for (const TMarcaPagina& m : pagina.Marcas)
    if (m.Clase == TMarcaPagina::Texto && m.Cadena.startsWith(QStringLiteral("Saldo a "))) saldo = &m;
  ASSERT_NE(saldo, nullptr) << pagina.Textos().join('|').toStdString();
  EXPECT_EQ(saldo->Cadena, QStringLiteral("Saldo a 01/01/2015 ....."));
  // The name's marks on the heading line: its first words, ending before
  // the balance's box.
  QStringList nombre;
  for (const TMarcaPagina& m : pagina.Marcas) {
    if (m.Clase != TMarcaPagina::Texto || m.Banda != saldo->Banda || qAbs(m.Caja.top() - saldo->Caja.top()) > 1 ||
        !m.Cadena.contains(QStringLiteral("Bancos")))
      continue;
    nombre << m.Cadena;
    EXPECT_LE(ZonaDibujada(m).right(), saldo->Caja.left() + 0.5) << m.Cadena.toStdString();
  }
  ASSERT_EQ(nombre.size(), 1) << pagina.Textos().join('|').toStdString();
  const QString inicio = nombre[0].mid(nombre[0].indexOf(QStringLiteral("Bancos")));
  EXPECT_TRUE(largo.startsWith(inicio)) << inicio.toStdString();
  EXPECT_GE(inicio.size(), 10) << inicio.toStdString();
  // As drawn: no word of the PDF stands over another.
  if (!HayPdfATexto()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir carpeta;
  const QString pdf = carpeta.filePath(QStringLiteral("Extracto.pdf"));
  ASSERT_TRUE(EscribirPdfListado(paginas, pdf));
  const QList<TPalabraPdf> palabras = PalabrasPdf(pdf);
  ASSERT_FALSE(palabras.isEmpty());
  EXPECT_EQ(PalabrasSobrepuestas(palabras), QStringList());
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(NombreLargo, CabeceraExtracto,
                         ::testing::Values(TCasoCabecera{"Abreviado8px", 1, 4}, TCasoCabecera{"Abreviado7px", 1, 3},
                                           TCasoCabecera{"Abreviado5px", 1, 1}, TCasoCabecera{"Extendido8px", 2, 4}),
                         [](const ::testing::TestParamInfo<TCasoCabecera>& i) { return std::string(i.param.Nombre); });

}  // namespace
