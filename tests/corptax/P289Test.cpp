// Screen 289, the 2013 return, on the demonstration company offscreen and
// by keyboard: the first period of 2013 found and its stored return read
// with the bank text of its result; a typed box saved with F1 (rows of
// file 140) and the window closed with no question; closing after a typed
// change asks; the page moves with the abridged format's skip and their
// focus; the delete; no period of 2013.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "common/FicheroAgencia.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "controls/EditVZK.h"
#include "controls/Entrada.h"
#include "corptax/P289.h"
#include "corptax/data/Diseno200.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionInstalada.h"
#include "support/FicheroQueFalla.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace {

class F289Test : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    OlvidarDisenos200();
    Mensajes().Limpiar();
    ParametrosActual().CCC = QStringLiteral("21000418450200051332");
    ParametrosActual().TipoPlan = 1;
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
  }
  void TearDown() override {
    if (p) {
      p->Estado().ModeloModificado = false;
      p.reset();
    }
    OlvidarDisenos200();
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  void Sql(const QString& s, const QVariantList& v = {}) { Demo()->Ejecutar(s, v); }
  void Periodo(const char* cod, int ini, int fin) {
    Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE COD = ?"), {QString::fromLatin1(cod)});
    Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(cod), QString::fromLatin1(cod), ini, fin});
    InicializarPeriodosLeidos();
  }
  void Fila(int f, const QString& ano, int dat, const char* nombre, const QString& tex) {
    Sql(QStringLiteral("INSERT INTO \"DEMO%1\" (ANO, DAT, NOMCAS, TEX) VALUES (?, ?, ?, ?)").arg(f),
        {ano, dat, QString::fromLatin1(nombre), tex});
  }
  QStringList Filas(int f, const QString& ano) {
    QStringList r;
    for (const QVariantList& v :
         Demo()->Ejecutar(QStringLiteral("SELECT NOMCAS, TEX FROM \"DEMO%1\" WHERE ANO = ? ORDER BY DAT").arg(f), {ano}).Filas)
      r << v[0].toString().trimmed() + '=' + v[1].toString();
    return r;
  }
  void Abrir() {
    p = std::make_unique<TF289>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    QApplication::processEvents();
  }
  QString Etiqueta(const char* n) const {
    auto* l = qobject_cast<QLabel*>(p->Casilla(QString::fromLatin1(n)));
    return l ? l->text() : QStringLiteral("(no hay)");
  }
  TEntrada* Entrada(const char* n) const { return qobject_cast<TEntrada*>(p->Casilla(QString::fromLatin1(n))); }
  std::unique_ptr<TF289> p;
};

TEST_F(F289Test, LeeLaDeclaracionGrabadaDelPrimerPeriodoDe2013) {
  Periodo("B13", 20130101, 20131231);
  Periodo("A13", 20130701, 20140630);
  Fila(140, QStringLiteral("A13"), 1, "C0621", QStringLiteral("-1.234,56"));
  Fila(140, QStringLiteral("A13"), 2, "C0567", QStringLiteral("50,00"));
  Abrir();
  EXPECT_EQ(p->Periodo->Valor().toString().trimmed(), QStringLiteral("A13"));
  EXPECT_EQ(p->Estado().FicheroSoc, 140);
  EXPECT_EQ(p->Complementaria->Valor().toInt(), 1);
  EXPECT_EQ(p->Estado().Pagina, 1);
  EXPECT_TRUE(p->TableroPagina[1]->isVisible());
  EXPECT_EQ(Etiqueta("C0621"), QStringLiteral("-1.234,56"));
  EXPECT_EQ(Etiqueta("Banco1"), QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 50.0);
  EXPECT_EQ(Etiqueta("C1002"), QStringLiteral("31/12/2013"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_FALSE(p->Estado().ModeloModificado);
}

TEST_F(F289Test, LaComplementariaGrabadaSeLeeDelFichero150) {
  Periodo("2013", 20130101, 20131231);
  Fila(150, QStringLiteral("2013"), 1, "C0599", QStringLiteral("10,00"));
  Abrir();
  EXPECT_EQ(p->Estado().FicheroSoc, 150);
  EXPECT_EQ(p->Complementaria->Valor().toInt(), 2);
  EXPECT_EQ(Etiqueta("C0599"), QStringLiteral("10,00"));
}

TEST_F(F289Test, UnaCasillaTecleadaSeGrabaYSeCierraSinPreguntar) {
  Periodo("2013", 20130101, 20131231);
  Mensajes().Responder(true);  // calculate the return not stored
  Abrir();
  EXPECT_EQ(Mensajes().Textos().value(0),
            QStringLiteral("El impuesto de sociedades del ejercicio no está grabado|Confirme que desea calcularlo"));
  Mensajes().Limpiar();
  p->MostrarPagina(14);
  TEntrada* c0567 = Entrada("C0567");
  ASSERT_NE(c0567, nullptr);
  c0567->Foco();
  Teclado::Teclear(QStringLiteral("1250"));
  Teclado::Salir();
  EXPECT_TRUE(p->Estado().ModeloModificado);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_FALSE(p->Estado().ModeloModificado);
  const QStringList filas = Filas(140, QStringLiteral("2013"));
  EXPECT_TRUE(filas.contains(QStringLiteral("C0567=1.250,00"))) << filas.join(' ').toStdString();
  EXPECT_TRUE(filas.contains(QStringLiteral("EtiDomiciliacion=Domiciliación")));
  QPointer<TF289> f = p.release();
  EXPECT_TRUE(f->close());
  QApplication::processEvents();
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 0);
  delete f.data();
}

TEST_F(F289Test, CerrarTrasUnCambioPreguntaYNoDejaLaVentana) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  p->MostrarPagina(14);
  Entrada("C0567")->Foco();
  Teclado::Teclear(QStringLiteral("9"));
  Teclado::Salir();
  Mensajes().Responder(false);
  EXPECT_FALSE(p->close());
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Se han producido cambios en el impuesto que no han sido "
                                                       "grabados|Confirme que desea cerrar la ventana"));
  EXPECT_FALSE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_TRUE(p->isVisible());
}

// Figures typed only on page 18bis are a change to keep: closing asks.
class Pagina18bis : public F289Test {};

TEST_F(Pagina18bis, EdicionPreguntaAlCerrar) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  p->MostrarPagina(19);
  Entrada("C0261")->Foco();
  Teclado::Teclear(QStringLiteral("300"));
  Teclado::Salir();
  EXPECT_EQ(p->Casillas().Texto(QStringLiteral("C0267")), QStringLiteral("300,00"));
  EXPECT_TRUE(p->Estado().ModeloModificado);
  Mensajes().Responder(false);
  EXPECT_FALSE(p->close());
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Se han producido cambios en el impuesto que no han sido "
                                                       "grabados|Confirme que desea cerrar la ventana"));
}

// The selector's last item shows the pre-calculation page, read from its
// own file; a figure typed there is a change to keep: leaving for the
// return asks, and so does closing.
class Precalculo : public F289Test {};

TEST_F(Precalculo, EdicionPreguntaAlCerrar) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  p->NumeroPagina->setValor(25);
  p->NumeroPaginaSalidaconCambio();
  EXPECT_EQ(p->Estado().Pagina, 0);
  EXPECT_EQ(p->Estado().FicheroSoc, 160);
  EXPECT_TRUE(p->TableroPagina[0]->isVisible());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"El impuesto de sociedades del ejercicio no está grabado|Confirme que desea calcularlo"});
  EXPECT_FALSE(p->Estado().ModeloModificado);
  Entrada("P0567")->Foco();
  Teclado::Teclear(QStringLiteral("1250"));
  Teclado::Salir();
  EXPECT_TRUE(p->Estado().ModeloModificado);
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  p->NumeroPagina->setValor(3);
  p->NumeroPaginaSalidaconCambio();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Se han producido cambios en el impuesto que no han sido "
                                             "grabados|Confirme que desea continuar"});
  EXPECT_EQ(p->Estado().Pagina, 0);
  EXPECT_EQ(p->NumeroPagina->Valor().toInt(), 25);
  Mensajes().Responder(false);
  EXPECT_FALSE(p->close());
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Se han producido cambios en el impuesto que no han sido "
                                                       "grabados|Confirme que desea cerrar la ventana"));
  // Saved into the pre-calculation file; the return's stays as it was.
  p->Periodo->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Filas(160, QStringLiteral("2013")).contains(QStringLiteral("P0567=1.250,00")));
  EXPECT_EQ(Filas(140, QStringLiteral("2013")), QStringList{"C0567=50,00"});
  EXPECT_FALSE(p->Estado().ModeloModificado);
  // Back to the return: no question, its stored boxes read again.
  Mensajes().Limpiar();
  p->NumeroPagina->setValor(14);
  p->NumeroPaginaSalidaconCambio();
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_EQ(p->Estado().FicheroSoc, 140);
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 50.0);
  p->Estado().ModeloModificado = true;
  Mensajes().Responder(false);
  EXPECT_FALSE(p->close());
  EXPECT_EQ(Mensajes().Textos().last(), QStringLiteral("Se han producido cambios en el impuesto que no han sido "
                                                       "grabados|Confirme que desea cerrar la ventana"));
}

TEST_F(F289Test, MovimientosDePagina) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Abrir();
  struct TMov {
    int Desde, Funcion, Hasta;
  };
  for (const TMov& m : {TMov{8, 9, 10}, TMov{10, 8, 8}, TMov{1, 8, 1}, TMov{24, 9, 24}, TMov{13, 9, 14},
                        TMov{21, 34, 22}, TMov{5, 33, 1}, TMov{5, 35, 24}}) {
    p->MostrarPagina(m.Desde);
    p->Barra1Funcion(m.Funcion);
    EXPECT_EQ(p->Estado().Pagina, m.Hasta) << m.Desde << " " << m.Funcion;
    EXPECT_TRUE(p->TableroPagina[m.Hasta]->isVisible());
  }
  p->MostrarPagina(13);
  p->Barra1Funcion(9);
  EXPECT_TRUE(Entrada("C0567")->isAncestorOf(QApplication::focusWidget()) ||
              QApplication::focusWidget() == Entrada("C0567"));
  p->Estado().TipodePlan = 2;
  p->MostrarPagina(8);
  p->Barra1Funcion(9);
  EXPECT_EQ(p->Estado().Pagina, 9);
}

TEST_F(F289Test, BorrarDejaElPeriodoSinFilas) {
  Periodo("2013", 20130101, 20131231);
  Fila(140, QStringLiteral("2013"), 1, "C0567", QStringLiteral("50,00"));
  Fila(140, QStringLiteral("2012"), 1, "C0567", QStringLiteral("5,00"));
  Abrir();
  Mensajes().Responder(true);
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos().value(0), QStringLiteral("¿Está seguro que desea borrar el Impuesto de Sociedades del ejercicio?|"));
  EXPECT_TRUE(Filas(140, QStringLiteral("2013")).isEmpty());
  EXPECT_EQ(Filas(140, QStringLiteral("2012")).size(), 1);
  EXPECT_TRUE(p->Periodo->Valor().toString().isEmpty());
  EXPECT_EQ(Entrada("C0567")->Valor().toDouble(), 0.0);
}

TEST_F(F289Test, SinPeriodoDe2013SeCierra) {
  Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE INI >= 20130101 AND INI <= 20131231"));
  InicializarPeriodosLeidos();
  QPointer<TF289> f = new TF289;
  // The screen closes itself once shown: no wait for it to become active,
  // which would read a window already freed.
  f->show();
  f->activateWindow();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(Mensajes().Textos(), QStringList{"No existe ningún periodo contable correspondiente al ejercicio 2013|"});
  EXPECT_TRUE(f.isNull() || !f->isVisible());
  delete f.data();
}

// Function 5: the return is stored first, then the agency's file goes to
// the company's folder under the company and period codes.
class FicheroImpuesto2013 : public F289Test {
 protected:
  void SetUp() override {
    F289Test::SetUp();
    ASSERT_TRUE(carpeta.isValid());
    ParametrosActual().RutaFicherosAEAT = carpeta.path() + QLatin1Char('/');
    ParametrosActual().CIF = QStringLiteral("B12345678");
    Sql(QStringLiteral("DELETE FROM \"DEMO033\""));
  }
  void TearDown() override {
    EstablecerFabricaFicheroAgencia({});
    F289Test::TearDown();
  }
  // A period with its stored return, open on the screen; the messages so
  // far forgotten.
  void AbrirGrabada(const char* Codigo, int Fichero = 140) {
    Periodo(Codigo, 20130101, 20131231);
    Fila(Fichero, QString::fromLatin1(Codigo), 1, "C0567", QStringLiteral("50,00"));
    Abrir();
    Mensajes().Limpiar();
  }
  QStringList Escritos() const { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden); }
  QTemporaryDir carpeta;
};

TEST_F(FicheroImpuesto2013, GrabaEscribeYOfreceLaPaginaDeLaAgencia) {
  AbrirGrabada("2013");
  p->MostrarPagina(14);
  Entrada("C0567")->Foco();
  Teclado::Teclear(QStringLiteral("75"));
  Teclado::Salir();
  ASSERT_TRUE(p->Estado().ModeloModificado);
  Mensajes().Limpiar();
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(Escritos(), QStringList{QStringLiteral("DEMO_200_2013.200")});
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Ficheros generados: ") + carpeta.path() +
                        QStringLiteral("/DEMO_200_2013.200|¿ Desea acceder a la página Web de la Agencia Tributaria ?")});
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_TRUE(Mensajes().Confirmaciones()[0].botonSi);
  // Stored before it was written, and the progress windows all closed.
  EXPECT_TRUE(Filas(140, QStringLiteral("2013")).contains(QStringLiteral("C0567=75,00")));
  EXPECT_FALSE(p->Estado().ModeloModificado);
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
  EXPECT_EQ(Mensajes().textosProceso.filter(QStringLiteral("Generando fichero del impuesto")).size(), 1);
  QFile f(carpeta.filePath(QStringLiteral("DEMO_200_2013.200")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("<T200020130A0000>"));
  // Page 14 opens with the amount typed, as saved.
  const qsizetype p14 = bytes.indexOf("<T200140>");
  ASSERT_GE(p14, 0);
  EXPECT_EQ(bytes.mid(p14 + 10, 17), QByteArray("00000000000007500"));
}

TEST_F(FicheroImpuesto2013, LaComplementariaLlevaLaCEnElNombre) {
  AbrirGrabada("2013", 150);
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(Escritos(), QStringList{QStringLiteral("DEMO_C200_2013.200")});
}

TEST_F(FicheroImpuesto2013, PeriodoConBarraNoEscribe) {
  AbrirGrabada("13/14");
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_TRUE(Escritos().isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Se ha producido un error en el acceso a la ruta|")});
  EXPECT_EQ(Filas(140, QStringLiteral("13/14")).value(0), QStringLiteral("C0567=50,00"));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_F(FicheroImpuesto2013, MasDeSesentaFilasRechaza) {
  for (int n = 1; n <= 65; ++n)
    Sql(QStringLiteral("INSERT INTO \"DEMO033\" (COD, NUM, NIF, SOCIO) VALUES (?, ?, ?, ?)"),
        {1, n, QStringLiteral("S%1").arg(n), QStringLiteral("*")});
  AbrirGrabada("2013");
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_TRUE(Escritos().isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("La lista de socios tiene más de 60 filas y el fichero "
                                                            "del impuesto admite 60 como máximo|")});
  // The stored return stays as saved.
  EXPECT_EQ(Filas(140, QStringLiteral("2013")).value(0), QStringLiteral("C0567=50,00"));
  EXPECT_EQ(Mensajes().ProcesosVisibles(), 0);
}

TEST_F(FicheroImpuesto2013, FalloDelEscritorSinPregunta) {
  EstablecerFabricaFicheroAgencia([](const QString& f) { return std::make_unique<TFicheroQueFalla>(f, 100); });
  AbrirGrabada("2013");
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_TRUE(Escritos().isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Se ha producido un error en el acceso a la ruta|")});
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  EXPECT_EQ(Filas(140, QStringLiteral("2013")).size() > 0, true);
}

TEST_F(FicheroImpuesto2013, SinCarpetaPreguntaYNoEscribe) {
  ParametrosActual().RutaFicherosAEAT.clear();
  ParametrosActual().PasoParametros = 0;
  AbrirGrabada("2013");
  Mensajes().Responder(false);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("Debe configurar la ruta en donde se grabará el "
                                                            "fichero|Confirme si desea indicarla")});
  EXPECT_EQ(ParametrosActual().PasoParametros, 0);
  EXPECT_TRUE(Mensajes().textosProceso.filter(QStringLiteral("Generando fichero del impuesto")).isEmpty());
  EXPECT_TRUE(Escritos().isEmpty());
  Mensajes().Limpiar();
  Mensajes().Responder(true);
  Teclado::Pulsar(Qt::Key_F5);
  EXPECT_EQ(ParametrosActual().PasoParametros, 8);
  EXPECT_TRUE(Escritos().isEmpty());
}

}  // namespace
