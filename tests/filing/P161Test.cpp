// Screen 161 and the notes-annex frame on the demonstration company,
// offscreen and by keyboard: the abridged totals of pages 1 and 4; the
// SME proposal filling rows 6 to 8 only and an abridged document keeping
// its hidden rows; a document of zeros that is loaded, not computed, until
// it is deleted; function 3 refused beyond the program's year; function 9
// zeroing the computed pages and holding the definition tab only while the
// definition screen opens. Then every member's boxes against the shipped
// report pages of every band and format.

#include <QApplication>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "accounting/Asientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/InformesRave.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "filing/P161.h"
#include "filing/P162.h"
#include "filing/P164.h"
#include "filing/P165.h"
#include "filing/P167.h"
#include "filing/P168.h"
#include "filing/P169.h"
#include "filing/P173.h"
#include "filing/P176.h"
#include "filing/P177.h"
#include "filing/data/AnexoMemoria.h"
#include "platform/db/ConexionBD.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

namespace {

qint64 C(double v) { return std::llround(v * 100.0); }

class F161Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
    ParametrosActual().DigitosPlan = 8;
    ParametrosActual().FormatoLibros = 0;
    ParametrosActual().TipoPlan = 0;
    ParametrosActual().PeriodoAnterior.clear();
    Periodo("E13", 20130101, 20131231);
    Periodo("E08", 20080101, 20081231);
    Linea("E13", 1, 1, "43000000", 500.05, 0);
    Linea("E13", 1, 2, "25000000", 40.00, 0);
    Definicion(60, 127, "430");
    Definicion(60, 102, "430");
    Definicion(60, 222, "25");
    Mensajes().Limpiar();
  }
  void TearDown() override {
    p.reset();
    CerrarAplicacion();
  }
  static void Periodo(const char* Codigo, int Inicio, int Fin) {
    TValoresAsiento()
        .Texto("NOM", QStringLiteral("Ejercicio ") + QString::fromLatin1(Codigo))
        .Entero("INI", Inicio)
        .Entero("FIN", Fin)
        .Entero("MON", 2)
        .GrabarConClave(20, {QString::fromLatin1(Codigo)});
  }
  static void Formato(const char* Codigo, int Forcue) {
    TValoresAsiento().Entero("FORCUE", Forcue).GrabarConClave(414, {QString::fromLatin1(Codigo)});
  }
  static void Linea(const char* Periodo, int Asiento, int Lin, const char* Cuenta, double Debe, double Haber) {
    TValoresAsiento()
        .Entero("FEC", 20131231)
        .Texto("CTA", QString::fromLatin1(Cuenta))
        .Importe("DEB", Debe)
        .Importe("HAB", Haber)
        .Entero("ASITIP", 0)
        .GrabarConClave(7, {QString::fromLatin1(Periodo), QStringLiteral("A"), QString::number(Asiento),
                            QString::number(Lin)});
  }
  static void Definicion(int Tipo, int Numero, const char* Cuentas) {
    InsertarRegistroConCampos(9, {QString::number(Tipo), QString::number(Numero)}, {"CTAS"},
                              {QString::fromLatin1(Cuentas)});
  }
  void Abrir() {
    p = std::make_unique<TF161>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void ElegirPeriodo(const QString& Codigo) {
    p->Periodo->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  void Escribir(int Casilla, const QString& Texto) {
    TEntrada* c = p->Casilla(Casilla);
    p->Cuaderno->setCurrentWidget(c->parentWidget());
    c->Edicion->setFocus();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  qint64 I(int Casilla) const { return C(p->Importe(Casilla)); }
  void Funcion(Qt::Key Tecla) {
    p->Periodo->Foco();
    Teclado::Pulsar(Tecla);
    QApplication::processEvents();
  }
  int Filas(int Doc) {
    return static_cast<int>(TDocumentoAnexo::Leer(QStringLiteral("E13"), Doc).size());
  }

  std::unique_ptr<TF161> p;
};

// The abridged format: rows 1 to 5 shown, the transfers tab shown, the
// proposal into rows 1 to 5; the page totals as the boxes change.
TEST_F(F161Test, AbreviadoTotalesDePaginas) {
  Formato("E13", 2);
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(p->TipoCuentas, 2);
  EXPECT_EQ(p->FormatoCuentas->Valor().toInt(), 2);
  EXPECT_FALSE(p->FormatoCuentas->isEnabled());
  EXPECT_TRUE(p->Casilla(101)->isVisible());
  EXPECT_FALSE(p->Casilla(106)->isVisible());
  EXPECT_TRUE(p->Cuaderno->isTabVisible(p->Cuaderno->indexOf(p->PaginaTraspasos)));
  EXPECT_EQ(I(102), 50005);
  EXPECT_EQ(I(127), 0);
  EXPECT_EQ(I(222), 4000);
  EXPECT_EQ(I(229), 4000);
  EXPECT_EQ(I(239), 4000);
  Escribir(102, QStringLiteral("0"));
  Escribir(101, QStringLiteral("100"));
  Escribir(111, QStringLiteral("50"));
  EXPECT_EQ(I(109), 10000);
  EXPECT_EQ(I(119), 5000);
  EXPECT_EQ(I(131), 15000);
  EXPECT_EQ(I(139), 15000);
  int n = 401;
  for (const char* v : {"10", "5", "3", "2", "1"}) Escribir(n++, QString::fromLatin1(v));
  EXPECT_EQ(I(406), 1100);
  EXPECT_EQ(I(411), 1100);
  EXPECT_EQ(I(481), 1000);
  EXPECT_EQ(I(486), 1100);
  Escribir(441, QStringLiteral("7"));
  EXPECT_EQ(I(481), 1700);
  // The transfer page has no totals.
  Escribir(321, QStringLiteral("9"));
  EXPECT_EQ(I(321), 900);
  EXPECT_FALSE(p->Casilla(301)->isEnabled());
  // The fair values: row 4 from rows 1 to 3, row 7 from 4 to 6, the total
  // column.
  Escribir(501, QStringLiteral("1"));
  Escribir(503, QStringLiteral("2"));
  Escribir(516, QStringLiteral("4"));
  EXPECT_EQ(I(504), 300);
  EXPECT_EQ(I(507), 300);
  EXPECT_EQ(I(517), 400);
  EXPECT_EQ(I(537), 700);
  // Saved: every box, and the screen back to its empty state.
  Funcion(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Filas(16), 181);
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(I(101), 0);
  const QMap<int, double> d = TDocumentoAnexo::Leer(QStringLiteral("E13"), 16);
  EXPECT_EQ(C(d.value(139)), 15000);
  EXPECT_EQ(C(d.value(222)), 4000);
  EXPECT_EQ(C(d.value(481)), 1700);
}

// The SME format (and none known) fills rows 6 to 8 only; an abridged
// document opened under SME keeps its hidden rows, saved and counted.
TEST_F(F161Test, PymeFilasSeisAOchoYFilasOcultasGuardadas) {
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(p->TipoCuentas, 0);
  EXPECT_FALSE(p->Casilla(101)->isVisible());
  EXPECT_TRUE(p->Casilla(106)->isVisible());
  EXPECT_FALSE(p->Cuaderno->isTabVisible(p->Cuaderno->indexOf(p->PaginaTraspasos)));
  EXPECT_FALSE(p->Casilla(503)->isVisible());
  EXPECT_EQ(I(127), 50005);
  EXPECT_EQ(I(129), 50005);
  EXPECT_EQ(I(137), 50005);
  EXPECT_EQ(I(139), 50005);
  EXPECT_EQ(I(102), 0);
  EXPECT_EQ(I(222), 0);
  // Rows 6 to 8 stand in the first row positions.
  EXPECT_EQ(p->Casilla(106)->y(), p->Casilla(101)->y());

  QString error;
  ASSERT_TRUE(TDocumentoAnexo::Grabar(QStringLiteral("E13"), 16, {{102, 30.0}, {109, 30.0}}, error));
  ElegirPeriodo(QStringLiteral("E08"));
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(I(102), 3000);
  EXPECT_EQ(I(127), 0);
  EXPECT_EQ(I(109), 3000);
  Escribir(106, QStringLiteral("1"));
  EXPECT_EQ(I(109), 3100);
  Funcion(Qt::Key_F1);
  EXPECT_EQ(C(TDocumentoAnexo::Leer(QStringLiteral("E13"), 16).value(102)), 3000);
}

// A document of zeros is loaded and not computed; once deleted, the
// period is computed again. The delete asks first, with No preselected.
TEST_F(F161Test, DocumentoDeCerosHastaQueSeBorra) {
  QString error;
  ASSERT_TRUE(TDocumentoAnexo::Grabar(QStringLiteral("E13"), 16, {{127, 0.0}}, error));
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(I(127), 0);
  Mensajes().Responder(false);
  Funcion(Qt::Key_F2);
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, QStringLiteral("Confirme que desea eliminar el documento"));
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_EQ(p->Periodo->Valor().toString(), QStringLiteral("E13"));
  EXPECT_TRUE(TDocumentoAnexo::Existe(QStringLiteral("E13"), 16));
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Funcion(Qt::Key_F2);
  EXPECT_FALSE(TDocumentoAnexo::Existe(QStringLiteral("E13"), 16));
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_EQ(I(127), 50005);
}

// Function 3 beyond the program's year: the message, nothing saved, the
// boxes kept; function 1 still saves. A period of 2008 shows the previous
// year's tick, from 2009 it is hidden and ticked.
TEST_F(F161Test, GenerarMasAllaDelAnoDelPrograma) {
  DatosPrincipal().AnoCuentas = 2012;
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  EXPECT_FALSE(p->EjercicioAnterior->isVisible());
  EXPECT_EQ(p->EjercicioAnterior->Text(), QStringLiteral("*"));
  Funcion(Qt::Key_F3);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral(
                                     "El programa no está actualizado para emitir el Depósito de Cuentas|del "
                                     "ejercicio 2013")});
  EXPECT_FALSE(TDocumentoAnexo::Existe(QStringLiteral("E13"), 16));
  EXPECT_EQ(I(127), 50005);
  Funcion(Qt::Key_F1);
  EXPECT_TRUE(TDocumentoAnexo::Existe(QStringLiteral("E13"), 16));
  ElegirPeriodo(QStringLiteral("E08"));
  EXPECT_TRUE(p->EjercicioAnterior->isVisible());
  EXPECT_TRUE(p->EjercicioAnterior->Text().isEmpty());
  // A code that names no period changes nothing.
  ElegirPeriodo(QStringLiteral("NOHAY"));
  EXPECT_EQ(p->AnoEjercicio, 2008);
}

// Function 9: the computed pages zeroed, the others kept; the definition
// tab held only while the definition screen opens.
TEST_F(F161Test, Funcion9PonACeroYPasaLaPestana) {
  Formato("E13", 2);
  Abrir();
  ElegirPeriodo(QStringLiteral("E13"));
  Escribir(401, QStringLiteral("10"));
  int visto = -1, abiertas = 0;
  a->OnCrear = [&](int Formulario, const QString&, int) {
    if (Formulario == 104) ++abiertas;
    visto = DatosPrincipal().NumeroPaso;
  };
  Funcion(Qt::Key_F9);
  EXPECT_EQ(I(102), 0);
  EXPECT_EQ(I(222), 0);
  EXPECT_EQ(I(401), 1000);
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(abiertas, 1);
  EXPECT_EQ(visto, 13);
  EXPECT_EQ(DatosPrincipal().NumeroPaso, 0);
  a->OnCrear = nullptr;
}

// ---- Every member against the shipped pages ----

struct TMiembroAnexo {
  const char* Nombre;
  std::function<TFormularioAnexoMemoria*()> Crear;
  // Whether a box prints the previous year too.
  std::function<bool(int Casilla)> ConAnterior;
};

const QList<TMiembroAnexo>& Miembros() {
  static const QList<TMiembroAnexo> m = {
      {"TF161", [] { return new TF161(); }, [](int c) { return c < 300; }},
      {"TF162", [] { return new TF162(); }, [](int c) { return c < 300; }},
      {"TF164", [] { return new TF164(); }, [](int) { return true; }},
      {"TF165", [] { return new TF165(); }, [](int) { return true; }},
      {"TF167", [] { return new TF167(); }, [](int) { return true; }},
      {"TF168", [] { return new TF168(); }, [](int) { return true; }},
      {"TF169", [] { return new TF169(); }, [](int) { return true; }},
      {"TF173", [] { return new TF173(); }, [](int) { return false; }},
      {"TF176", [] { return new TF176(); }, [](int) { return true; }},
      {"TF177", [] { return new TF177(); }, [](int) { return true; }},
  };
  return m;
}

class PaginasAnexoTest : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  }
  void TearDown() override { CerrarAplicacion(); }
};

TEST_F(PaginasAnexoTest, CadaCasillaTieneSuElementoEnCadaBanda) {
  for (const TMiembroAnexo& m : Miembros()) {
    std::unique_ptr<TFormularioAnexoMemoria> f(m.Crear());
    const TDescripcionAnexo& d = f->Descripcion();
    for (const char* banda : {"2010", "2013"})
      for (const char* tipo : {"PYME", "ABREVIADO"}) {
        const QString selector = QStringLiteral("CUENTAS%1%2").arg(QLatin1String(banda), QLatin1String(tipo));
        const QString fichero = FicheroDefinicionRave(selector, QString());
        QString error;
        const std::unique_ptr<TProyectoInforme> proyecto = LeerDefinicionInforme(fichero, &error);
        ASSERT_TRUE(proyecto) << selector.toStdString() << ": " << error.toStdString();
        TInformeDefinido* informe = proyecto->Informe(d.Informe, QString());
        ASSERT_TRUE(informe) << m.Nombre << " " << selector.toStdString();
        QSet<QString> elementos;
        for (const TPaginaAnexo& pagina : d.Paginas) {
          TPaginaInforme* hoja = informe->Pagina(pagina.Pagina);
          ASSERT_TRUE(hoja) << m.Nombre << " " << pagina.Pagina.toStdString();
          QSet<QString> propios;
          for (const TElementoInforme& e : hoja->Elementos) {
            EXPECT_FALSE(propios.contains(e.Nombre)) << e.Nombre.toStdString();
            propios.insert(e.Nombre);
          }
          for (const char* n : {"Fondo", "EtiNif", "EtiNombre1", "EtiNombre2"})
            EXPECT_TRUE(propios.contains(QLatin1String(n))) << n;
          // The page shows its year.
          if (pagina.Ano.Desde <= pagina.Ano.Hasta) {
            EXPECT_TRUE(propios.contains(QStringLiteral("EtiAno%1").arg(pagina.Ano.Desde))) << m.Nombre;
          }
          elementos.unite(propios);
        }
        for (const TEntrada* c : f->Casillas()) {
          const int n = CasillaAnexo(c->objectName(), d.Digitos);
          const QString eti = QStringLiteral("Eti%1").arg(n, d.Digitos, 10, QLatin1Char('0'));
          EXPECT_TRUE(elementos.contains(eti)) << m.Nombre << " " << selector.toStdString() << " " << eti.toStdString();
          if (m.ConAnterior(n)) {
            EXPECT_TRUE(elementos.contains(eti + QLatin1Char('A'))) << eti.toStdString();
          }
        }
      }
  }
}

}  // namespace
