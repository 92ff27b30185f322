// The database information window on company EMP1 with the shipped file
// catalogue: the record count of each file on both engines (and on the
// SQL Server path, by the statements it sends), 0 on engine kind 4, the
// file slots left as they were, and the export of a file to a spreadsheet
// read back cell by cell.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "admin/FormularioInformacion.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/xlsx/LectorXlsx.h"
#include "recordbar/Barra.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

int SlotsOcupados(const TAplicacion& a) {
  int n = 0;
  for (int s = 1; s <= a.TablaFic; ++s)
    if (a.IndiceFic[s] != 0) ++n;
  return n;
}

bool Abierto(const TAplicacion& a, int Fichero) {
  for (int s = 1; s <= a.TablaFic; ++s)
    if (a.IndiceFic[s] == Fichero) return true;
  return false;
}

// Columns C01 (the key, an integer) to C<n>: C02 text, C03 real, the rest
// texts.
QList<TFieldDef> Columnas(int n) {
  QList<TFieldDef> c{Definicion("C01", ftInteger), Definicion("C02", ftString, 20), Definicion("C03", ftFloat)};
  for (int i = 4; i <= n; ++i) c << Definicion(QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), ftString, 5);
  return c;
}

class InformacionBase {
 protected:
  void Preparar(TMotorBD Motor) {
    Mensajes().Limpiar();
    Escritorio().Limpiar();
    e = std::make_unique<TEmpresaPantalla>(Motor);
    raiz.CopiarInstalacion();
    SituarEnRaiz(e->App(), raiz);
    e->App().RutaTemporalesC = temporales.path() + QLatin1Char('/');
    e->CrearFichero(4, {Definicion("COD", ftString, 2), Definicion("NOM", ftString, 30)}, {"COD"});
    e->CrearFichero(19, {Definicion("COD", ftInteger), Definicion("NOM", ftString, 30)}, {"COD"});
    e->CrearFichero(20, {Definicion("COD", ftString, 5), Definicion("NOM", ftString, 40)}, {"COD"});
    for (const char* s : {"A", "B"}) e->Insertar(4, {{"COD", s}, {"NOM", "Serie"}});
    for (const char* p : {"2013", "2014", "2015"}) e->Insertar(20, {{"COD", p}, {"NOM", "Periodo"}});
  }
  void Cerrar() { e.reset(); }
  // The files the catalogue marks visible and not temporary.
  int FicherosCatalogo() {
    std::unique_ptr<TClientDataSet> c(e->App().CrearTemporalFicheros(QStringLiteral("DUVURO"), false));
    return c->RecordCount();
  }

  // The grid's rows as "file:count", drawn while the window is open, and
  // the slots in use then.
  QStringList Contar(int* Ocupados = nullptr) {
    QStringList filas;
    AlMostrarseModal([&](QWidget* w) {
      auto* v = qobject_cast<TVentanaInformacion*>(w);
      ASSERT_NE(v, nullptr);
      TModeloDatos* m = v->Tabla1->Modelo();
      for (int r = 0; r < m->rowCount(); ++r)
        filas << m->data(m->index(r, 0)).toString() + QLatin1Char(':') + m->data(m->index(r, 2)).toString();
      if (Ocupados) *Ocupados = SlotsOcupados(e->App());
      Teclado::Pulsar(Qt::Key_Escape);
    });
    TFormularioInformacion().Execute();
    return filas;
  }

  TRaizTemporal raiz;
  QTemporaryDir temporales;
  std::unique_ptr<TEmpresaPantalla> e;
};

class Informacion : public ::testing::TestWithParam<TMotorBD>, public InformacionBase {
 protected:
  void SetUp() override { Preparar(GetParam()); }
  void TearDown() override { Cerrar(); }
};

TEST_P(Informacion, CadaFicheroMuestraSusRegistrosYSoloQuedaAbiertoLoQueYaLoEstaba) {
  TAplicacion& a = e->App();
  // File 20 is open for another screen.
  ASSERT_FALSE(a.AbrirFicheroAplicacion(20));
  const int antes = SlotsOcupados(a);
  int durante = 0;
  const QStringList filas = Contar(&durante);
  // The catalogue's visible files that are not temporary, in number order.
  ASSERT_EQ(filas.size(), FicherosCatalogo());
  EXPECT_EQ(filas.first(), "1:");
  EXPECT_TRUE(filas.contains("4:2"));
  EXPECT_TRUE(filas.contains("19:0"));
  EXPECT_TRUE(filas.contains("20:3"));
  // A file the company has no table of cannot be counted: blank.
  EXPECT_TRUE(filas.contains("6:"));
  EXPECT_FALSE(filas.contains("87:") || filas.contains("88:"));
  // Only the catalogue took a slot while the window was open.
  EXPECT_EQ(durante, antes + 1);
  EXPECT_EQ(SlotsOcupados(a), antes);
  EXPECT_TRUE(Abierto(a, 20));
  EXPECT_FALSE(Abierto(a, 4));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(Informacion, ElFicheroElegidoConElTecladoSeExportaConF1) {
  QString elegido;
  AlMostrarseModal([&](QWidget* w) {
    auto* v = qobject_cast<TVentanaInformacion*>(w);
    ASSERT_NE(v, nullptr);
    // F1 before any row is chosen.
    Teclado::Pulsar(Qt::Key_F1);
    // Files 1, 2, 3 and 4: three rows down, then Enter takes the row.
    EXPECT_EQ(Teclado::Foco(), v->Tabla1);
    for (int i = 0; i < 3; ++i) Teclado::Pulsar(Qt::Key_Down);
    Teclado::Pulsar(Qt::Key_Return);
    elegido = v->Codigo->Text();
    Teclado::Pulsar(Qt::Key_F1);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  TFormularioInformacion().Execute();
  EXPECT_EQ(elegido.trimmed(), "4");
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Debe seleccionar un fichero para realizar la exportación a Excel|"});
  ASSERT_EQ(Escritorio().documentos.size(), 1);
  EXPECT_EQ(Escritorio().documentos.first(), temporales.filePath("EMP1004.xlsx"));
  TLibroXlsx l;
  ASSERT_TRUE(LeerXlsx(Escritorio().documentos.first(), l)) << l.Error.toStdString();
  const THojaXlsx& h = l.Hojas.first();
  EXPECT_EQ(h.Celda(2, 1)->Valor, "COD");
  EXPECT_EQ(h.Celda(2, 2)->Valor, "NOM");
  EXPECT_EQ(h.Celda(3, 1)->Valor, "A");
  EXPECT_EQ(h.Celda(4, 1)->Valor, "B");
  EXPECT_EQ(h.Celda(4, 2)->Valor, "Serie");
  EXPECT_FALSE(h.Celda(5, 1));
}

// Columns A to Z: one with 26 columns is written whole, one with 27 is
// refused; records in key order from row 3.
TEST_P(Informacion, LaHojaLlevaLasEtiquetasEnLaFila2YUnaFilaPorRegistro) {
  TAplicacion& a = e->App();
  e->CrearFichero(300, Columnas(26), {"C01"});
  e->CrearFichero(301, Columnas(27), {"C01"});
  e->CrearFichero(302, Columnas(3), {"C01"});
  e->Insertar(300, {{"C01", 2}, {"C02", "dos largo"}, {"C03", -2.25}, {"C04", "007"}, {"C26", "z"}});
  e->Insertar(300, {{"C01", 1}, {"C02", "uno"}, {"C03", 1.5}});
  e->Insertar(301, {{"C01", 1}});

  EXPECT_FALSE(TFormularioInformacion::ExportarFichero(a, 301));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"El fichero tiene demasiados campos para generar el fichero Excel|"});
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  Mensajes().Limpiar();

  ASSERT_TRUE(TFormularioInformacion::ExportarFichero(a, 300));
  ASSERT_TRUE(TFormularioInformacion::ExportarFichero(a, 302));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  ASSERT_EQ(Escritorio().documentos.size(), 2);
  EXPECT_FALSE(Abierto(a, 300) || Abierto(a, 301) || Abierto(a, 302));

  TLibroXlsx l;
  ASSERT_TRUE(LeerXlsx(Escritorio().documentos[0], l)) << l.Error.toStdString();
  const THojaXlsx& h = l.Hojas.first();
  for (int c = 1; c <= 26; ++c) {
    const TCeldaXlsx* etiqueta = h.Celda(2, c);
    ASSERT_TRUE(etiqueta) << c;
    EXPECT_EQ(etiqueta->Valor, QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')));
    // Rows 1 and 2 of the used columns carry the heading's look.
    for (int f = 1; f <= 2; ++f) {
      const TCeldaXlsx* t = h.Celda(f, c);
      ASSERT_TRUE(t) << f << "," << c;
      EXPECT_EQ(t->Fuente, "Times New Roman");
      EXPECT_EQ(t->Tamano, 10);
      EXPECT_EQ(t->ColorLetra, "0000FF");
      EXPECT_TRUE(t->Negrita);
      EXPECT_TRUE(t->Subrayado);
    }
  }
  EXPECT_FALSE(h.Celda(2, 27));
  EXPECT_TRUE(h.Celda(1, 1)->Valor.isEmpty());
  // Key order, each value of its kind: numbers as numbers, texts as texts.
  EXPECT_EQ(h.Celda(3, 1)->Valor, "1");
  EXPECT_TRUE(h.Celda(3, 1)->EsNumero);
  EXPECT_EQ(h.Celda(3, 2)->Valor, "uno");
  EXPECT_EQ(h.Celda(3, 3)->Valor.toDouble(), 1.5);
  EXPECT_FALSE(h.Celda(3, 4));
  EXPECT_EQ(h.Celda(4, 1)->Valor, "2");
  EXPECT_EQ(h.Celda(4, 2)->Valor, "dos largo");
  EXPECT_EQ(h.Celda(4, 3)->Valor.toDouble(), -2.25);
  EXPECT_EQ(h.Celda(4, 4)->Valor, "007");
  EXPECT_FALSE(h.Celda(4, 4)->EsNumero);
  EXPECT_EQ(h.Celda(4, 26)->Valor, "z");
  EXPECT_FALSE(h.Celda(3, 1)->Negrita);
  EXPECT_FALSE(h.Celda(5, 1));
  // Each column as wide as its longest text.
  EXPECT_NEAR(h.Anchos.value(2), 11, 0.8);
  EXPECT_NEAR(h.Anchos.value(3), 7, 0.8);

  // A file without records: the heading rows only.
  TLibroXlsx vacio;
  ASSERT_TRUE(LeerXlsx(Escritorio().documentos[1], vacio));
  int ultima = 0;
  for (auto i = vacio.Hojas.first().Celdas.begin(); i != vacio.Hojas.first().Celdas.end(); ++i)
    ultima = std::max(ultima, i.key().first);
  EXPECT_EQ(ultima, 2);
  EXPECT_EQ(vacio.Hojas.first().Celda(2, 3)->Valor, "C03");
}

INSTANTIATE_TEST_SUITE_P(Motores, Informacion, ::testing::Values(mbLocal, mbFirebird),
                         [](const ::testing::TestParamInfo<TMotorBD>& i) { return std::string(NombreMotorPantalla(i.param)); });

// Engine kind 4 counts nothing: every file shows 0 and no file is opened.
TEST(InformacionTipo4, CadaFicheroMuestraCero) {
  struct TFijo : InformacionBase {
    using InformacionBase::Contar;
    using InformacionBase::e;
    using InformacionBase::FicherosCatalogo;
    using InformacionBase::Preparar;
  } f;
  f.Preparar(mbLocal);
  TAplicacion& a = f.e->App();
  a.TipoBD = 4;
  const int antes = SlotsOcupados(a);
  for (int fichero : {4, 19, 20}) EXPECT_EQ(TFormularioInformacion::NumeroRegistros(a, fichero), 0);
  const QStringList filas = f.Contar();
  ASSERT_EQ(filas.size(), f.FicherosCatalogo());
  for (const QString& fila : filas) EXPECT_TRUE(fila.endsWith(":0")) << fila.toStdString();
  EXPECT_EQ(SlotsOcupados(a), antes);
  a.TipoBD = 11;
}

// The SQL Server connection cannot run here: it records what it is sent
// and answers for file 6 of EMP1 (key EJE, COD) as the server would.
class TConexionSQLGrabada : public TMSConnection {
 public:
  bool Connected() const override { return true; }
  TResultadoSQL Ejecutar(const QString& sql, const QVariantList& valores) override {
    TResultadoSQL r;
    if (sql.startsWith("EXEC sp_helpindex")) {
      r.Columnas = QStringList{"index_name", "index_description", "index_keys"};
      r.Filas.append({"PK_EMP1006", "clustered, unique, primary key", "EJE, COD"});
      return r;
    }
    sentencias << sql;
    enlaces << valores;
    if (sql.startsWith("SELECT COUNT")) {
      r.Columnas = QStringList{""};
      r.Filas.append(QVariantList{7});
    } else if (sql.startsWith("SELECT")) {
      r.Columnas = QStringList{"EJE", "COD", "NOM"};
      r.Filas.append({2015, 1, "Primero"});
    }
    return r;
  }
  QList<TFieldDef> Definiciones(const QString&) override {
    return {Definicion("EJE", ftInteger), Definicion("COD", ftInteger), Definicion("NOM", ftString, 30)};
  }
  QStringList sentencias;
  QList<QVariantList> enlaces;
};

TEST(InformacionSQLServer, CuentaYExportaConUnaSentenciaCadaUno) {
  Escritorio().Limpiar();
  Mensajes().Limpiar();
  QTemporaryDir temporales;
  TAplicacion a;
  TConexionSQLGrabada con;
  a.TipoBD = 13;
  a.BDatos = "EMP1";
  a.ConexionSQL = &con;
  a.RutaTemporalesC = temporales.path();
  EXPECT_EQ(TFormularioInformacion::NumeroRegistros(a, 6), 7);
  EXPECT_FALSE(Abierto(a, 6));
  ASSERT_TRUE(TFormularioInformacion::ExportarFichero(a, 6));
  EXPECT_EQ(con.sentencias, (QStringList{"SELECT COUNT(*) FROM \"EMP1006\"",
                                         "SELECT \"EJE\", \"COD\", \"NOM\" FROM \"EMP1006\" ORDER BY \"EJE\", \"COD\""}));
  EXPECT_EQ(con.enlaces, (QList<QVariantList>{{}, {}}));
  EXPECT_FALSE(Abierto(a, 6));
  ASSERT_EQ(Escritorio().documentos.size(), 1);
  TLibroXlsx l;
  ASSERT_TRUE(LeerXlsx(Escritorio().documentos.first(), l));
  EXPECT_EQ(l.Hojas.first().Celda(3, 3)->Valor, "Primero");
  EXPECT_EQ(l.Hojas.first().Celda(3, 1)->Valor, "2015");
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

}  // namespace
