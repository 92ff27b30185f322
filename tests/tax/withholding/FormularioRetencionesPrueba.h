/*
 * Builds a local company for a withholding-return screen, opens the screen on it and turns what it
 * shows or writes into text that tests can compare. A derived fixture passes the file number of
 * its returns and its rows of file 12; SetUp creates and seeds the tables, the test adds
 * withholdings and calls Abrir, and the readers then look at the boxes or the tables. Withholdings
 * must be inserted before the screen calculates. FSalida wraps such a fixture and runs its SetUp
 * first.
 */
#pragma once
// The fixture of the withholding-return screens' tests (Modelos 111, 115
// and 123), on the local engine: the company's files the screens work on
// with the return's own file, the periods 2014 and 2015, the payment
// subaccounts of file 12, the company's identity and payment mode, the
// clock at 15 July 2015; withholdings typed as invoice headers of 2015 and
// the rows written read back. FSalida adds the folder of the agency's
// files.

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>
#include <utility>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "data/Tablas.h"
#include "platform/rtl/Reloj.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/Entorno.h"
#include "support/EscritorioGuionado.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoCatalogo.h"
#include "support/widgets/Teclado.h"

namespace retenciones_prueba {

// This state outlives a test, so SetUp clears what earlier tests left and TearDown what this one
// did.
inline void Reiniciar() {
  ParametrosActual().Reiniciar();
  DatosEmpresaActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

template <class TPantalla>
class FRetenciones : public ::testing::Test {
 protected:
  // Declaraciones: the file of the screen's returns; Cuentas: the rows of
  // file 12 with its payment subaccounts.
  FRetenciones(int Declaraciones, QList<QVariantMap> Cuentas)
      : declaraciones_(Declaraciones), cuentas_(std::move(Cuentas)) {}

  // SetUp creates tables just for these files, so a test that inserts into another one needs its
  // number added here.
  QList<int> Ficheros() const { return {6, 7, 12, 20, 25, 27, 59, 76, 78, 80, declaraciones_, 451}; }

  void SetUp() override {
    Reiniciar();
    FijarReloj(QDateTime(QDate(2015, 7, 15), QTime(10, 0)));
    const QList<int> ficheros = Ficheros();
    for (int f : ficheros) tablas_catalogo::ColumnasInstaladas(f);
    raiz.CopiarInstalacion();
    e = std::make_unique<TEmpresaPantalla>(mbLocal);
    SituarEnRaiz(e->App(), raiz);
    e->App().Moneda = MoEuros;
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    for (int f : ficheros)
      for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(f),
                                                          tablas_catalogo::ColumnasInstaladas(f), false))
        e->Conexion()->Ejecutar(s);
    trabajo = BaseTrabajoCatalogo(e->App(), {}, ficheros);
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "2014"}, {"INI", 20140101}, {"FIN", 20141231}, {"MON", 2}});
    e->Insertar(20, {{"COD", "2015"}, {"NOM", "2015"}, {"INI", 20150101}, {"FIN", 20151231}, {"MON", 2}});
    for (const QVariantMap& c : cuentas_) e->Insertar(12, c);
    TParametrosActual& p = ParametrosActual();
    p.CIF = QStringLiteral("B12345674");
    p.Nombre = QStringLiteral("Muñoz & Hijos, S.L.");
    p.CCC = QStringLiteral("ES9121000418450200051332");
    p.ModalidadPagoAEAT = 1;
    p.EMail = QStringLiteral("empresa@ejemplo.test");
  }
  void TearDown() override {
    f.reset();
    trabajo.reset();
    e.reset();
    FijarReloj(MomentoPrueba());
    Reiniciar();
  }
  void Abrir(bool Calcular = false) {
    // The answer waits for the first question asked while the screen is shown, so it has to be
    // queued before MostrarActiva.
    Mensajes().Responder(Calcular);
    f = std::make_unique<TPantalla>();
    f->AnoVersionMensual = f->AnoVersionTrimestral = 2015;
    ASSERT_TRUE(MostrarActiva(f.get()));
  }
  // The year 2015 is fixed, and Cod doubles as the entry number, so use a different one within a
  // series.
  void Retencion(const char* Serie, int Cod, int Fecha, int Asitip, int Tipret, const char* Cif, double Base,
                 double Cuota, const char* Dob = "") {
    e->Insertar(6, {{"EJE", "2015"}, {"SER", Serie}, {"COD", Cod}, {"ASI", Cod}, {"FEC", Fecha}, {"ASITIP", Asitip},
                    {"DOB", Dob}, {"TIPRET", Tipret}, {"CIFCLI", Cif}, {"BASRET", Base}, {"CUORET", Cuota}});
  }
  // The reading notes' entries E1 to E7 of 2015 Q2.
  void Trimestre() {
    // The dates try the edges of the quarter: 20150401 and 20150630 are its first and last days,
    // and 20150701 in the last row is one day past it. Other rows bring an empty CIF with a blank
    // DOB, a DOB of X, and series FE with ASITIP 1.
    Retencion("FR", 1, 20150401, 2, 1, "A", 1000, 150);
    Retencion("FR", 2, 20150630, 2, 5, "A", 200.10, 30.02);
    Retencion("FR", 3, 20150515, 2, 4, "", 50, 7.50, " ");
    Retencion("FR", 4, 20150520, 2, 2, "C", 600, 114);
    Retencion("FR", 5, 20150521, 2, 1, "D", 90, 9, "X");
    Retencion("FE", 6, 20150522, 1, 1, "E", 80, 8);
    Retencion("FR", 7, 20150701, 2, 1, "F", 70, 7);
  }
  QString Importe(int n) const { return QString::number(f->Casilla[n]->Valor().toDouble(), 'f', 2); }
  // Matches on the type alone: with returns of several periods stored, it gives the first by year
  // and period. An empty map means there is none, which the tests check with isEmpty.
  QVariantMap Declaracion(int Tipo = 1) {
    for (const QVariantMap& c : e->Filas(declaraciones_, QStringLiteral("ANO,PER,TIPDEC")))
      if (c.value("TIPDEC").toInt() == Tipo) return c;
    return {};
  }
  // "EJE|SER|COD|FEC|TIPINT|DES|DEB" of every entry header.
  QStringList Cabeceras() {
    // File 6 also holds the invoices typed by Retencion (FR, FE), so rows are filtered by series
    // AUT; an entry written under another series would not appear here.
    QStringList r;
    for (const QVariantMap& c : e->Filas(6, QStringLiteral("EJE,SER,COD")))
      if (c.value("SER").toString().trimmed() == QLatin1String("AUT"))
        r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                 .arg(c.value("EJE").toString().trimmed(), c.value("SER").toString().trimmed())
                 .arg(c.value("COD").toInt())
                 .arg(c.value("FEC").toInt())
                 .arg(c.value("TIPINT").toInt())
                 .arg(c.value("DES").toString().trimmed())
                 .arg(c.value("DEB").toDouble(), 0, 'f', 2);
    return r;
  }
  // No filter by series here: Retencion writes nothing in file 7, so the rows found come from the
  // screen or from the test itself.
  QStringList Apuntes() {
    QStringList r;
    for (const QVariantMap& l : e->Filas(7, QStringLiteral("EJE,SER,COD,LIN")))
      r << QStringLiteral("%1|%2|%3|%4")
               .arg(l.value("CTA").toString().trimmed())
               .arg(l.value("DEB").toDouble(), 0, 'f', 2)
               .arg(l.value("HAB").toDouble(), 0, 'f', 2)
               .arg(l.value("CONTRA").toString().trimmed());
    return r;
  }
  QString Textos() const { return Mensajes().Textos().join('\n'); }

  TRaizTemporal raiz;
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<registros_prueba::TTemporalesPrueba> trabajo;
  std::unique_ptr<TPantalla> f;

 private:
  int declaraciones_;
  QList<QVariantMap> cuentas_;
};

// The fixture with the folder of the agency's files, the program's name
// and release.
template <class TBase>
class FSalida : public TBase {
 protected:
  void SetUp() override {
    // The base goes first: it creates e and resets the parameters, which would otherwise wipe the
    // folder set below.
    TBase::SetUp();
    ASSERT_TRUE(carpeta.isValid());
    this->e->App().Aplicacion = QStringLiteral("DUVURO");
    this->e->App().VersionPrograma = 15300;
    ParametrosActual().RutaFicherosAEAT = Carpeta();
    Escritorio().Limpiar();
  }
  QString Carpeta() const { return carpeta.path() + QLatin1Char('/'); }
  // QTemporaryDir deletes the folder along with the fixture, so the files of one test do not reach
  // the next.
  QTemporaryDir carpeta;
};

}  // namespace retenciones_prueba
