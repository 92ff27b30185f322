#pragma once
// The company of the journal entry screen tests, on every engine that runs
// here, over tables made from the shipped field catalogue: 9-digit
// subaccounts; period 2024 with March locked for invoices and April for
// everything ("--P*--------"); subaccount 572000001 locked until
// 15/03/2024 (file 451); series A with entries A/1 to A/5 dated May, each
// 572000001 D 100 / 700000001 H 100; the screen opened on it and typed into
// with the keyboard.

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <functional>
#include <memory>
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "support/TablasCatalogo.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Tablas.h"
#include "ledger/entries/P06.h"
#include "platform/db/ClientDataSet.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/Teclado.h"

#include <gtest/gtest.h>

namespace {

const QList<int> kFicheros = {4, 6, 7, 19, 20, 25, 26, 78, 80, 94, 415, 428, 443, 447, 451};

using TLinea = std::tuple<const char*, const char*, const char*>;  // subaccount, debit, credit

void ReiniciarEstado() {
  ParametrosActual().Reiniciar();
  ReiniciarPeriodos();
  DatosPrincipal().Reiniciar();
  Mensajes().Limpiar();
}

class Base06Grabacion : public ::testing::Test {
 public:
  void Preparar(TMotorBD Motor) {
    // The catalogue is read (by an application object of its own) before
    // the company's application object is registered.
    for (int f : kFicheros) ASSERT_FALSE(tablas_catalogo::ColumnasInstaladas(f).isEmpty()) << f;
    ReiniciarEstado();
    ParametrosActual().DigitosPlan = 9;
    ParametrosActual().PeriodoDefecto = QStringLiteral("2024");
    ParametrosActual().PermitirDescuadres = false;
    e = std::make_unique<TEmpresaPantalla>(Motor);
    e->App().AnchuraPantalla = 1920;
    e->App().AlturaPantalla = 1080;
    e->App().Moneda = MoEuros;
    for (int f : kFicheros) {
      const QList<TColumnaCatalogo> columnas = tablas_catalogo::ColumnasInstaladas(f);
      for (QString s : SentenciasCrearTablaFichero(Motor, TEmpresaPantalla::Tabla(f), columnas, false))
        e->OtroPuesto(f, s.replace(QLatin1Char('"') + TEmpresaPantalla::Tabla(f) + QLatin1Char('"'), QStringLiteral("%1"))
                             .replace(TEmpresaPantalla::Tabla(f), QStringLiteral("%1")));
    }
    e->Insertar(20, {{"COD", "2024"}, {"NOM", "Año 2024"}, {"INI", 20240101}, {"FIN", 20241231}, {"MON", 2},
                     {"MES", "--P*--------"}});
    e->Insertar(4, {{"COD", "A"}, {"NOM", "General"}});
    for (const char* c : {"400000001", "430000001", "472000001", "477000001", "572000001", "600000001", "700000001",
                          "705000001"})
      e->Insertar(415, {{"COD", c}, {"NOM", QStringLiteral("Subcuenta %1").arg(QLatin1String(c))}});
    e->Insertar(451, {{"CTA", "572000001"}, {"FEC", 20240315}});
    for (int n = 1; n <= 5; ++n) Guardado(n, 20240510 + n);
  }
  // A stored entry: 572000001 D 100 / 700000001 H 100.
  void Guardado(int Numero, int Fecha, int Origen = 0, int Tipo = 0) {
    e->Insertar(6, {{"EJE", "2024"}, {"SER", "A"}, {"COD", Numero}, {"FEC", Fecha},
                    {"DES", QStringLiteral("ASIENTO %1").arg(Numero)}, {"DEB", 100.0}, {"HAB", 100.0},
                    {"TIPINT", Origen}, {"ASITIP", Tipo}});
    e->Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", Numero}, {"LIN", 1}, {"FEC", Fecha},
                    {"CTA", "572000001"}, {"DEB", 100.0}, {"HAB", 0.0}, {"CONTRA", "700000001"}, {"LINPUN", 0}});
    e->Insertar(7, {{"EJE", "2024"}, {"SER", "A"}, {"COD", Numero}, {"LIN", 2}, {"FEC", Fecha},
                    {"CTA", "700000001"}, {"DEB", 0.0}, {"HAB", 100.0}, {"CONTRA", "572000001"}, {"LINPUN", 0}});
  }
  void Abrir() {
    p = std::make_unique<TF06>();
    ASSERT_TRUE(MostrarActiva(p.get()));
  }
  void TearDown() override {
    p.reset();
    e.reset();
    ReiniciarEstado();
  }
  void Teclear(QWidget* Campo, const QString& Texto) {
    if (auto* c = dynamic_cast<TControlDatos*>(Campo)) c->Foco();
    if (!Texto.isEmpty()) Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  void Leer(int Numero) {
    Teclear(p->Serie, QStringLiteral("A"));
    Teclear(p->Documento, QString::number(Numero));
  }
  // A new entry A/6 typed: its date and lines.
  void Nuevo(const QString& Fecha, const QList<TLinea>& Lineas) {
    Leer(6);
    ASSERT_TRUE(p->Barra1->Insertar);
    Teclear(p->Fecha, Fecha);
    Teclear(p->Descripcion, QStringLiteral("NUEVO"));
    for (const auto& [cta, debe, haber] : Lineas) {
      Teclear(p->Subcuenta, QString::fromLatin1(cta));
      Teclear(p->Debe, QString::fromLatin1(debe));
      Teclear(p->Haber, QString::fromLatin1(haber));
    }
  }
  // A row of a distribution buffer (2 analytic, 4 justification).
  void Fila(int Buffer, int Lin, const QString& Campos, const QString& Valores) {
    const QString clave = QStringLiteral("2024ÿAÿ%1ÿ%2").arg(p->Documento->Ve()).arg(Lin);
    p->Barra1->InsertarRegistroDetalle(Buffer, clave);
    p->Barra1->AsignarCamposDetalle(Buffer, clave, Campos, Valores);
  }
  QList<QVariantMap> De(int Fichero, int Documento, const char* Columna = "COD") {
    QList<QVariantMap> r;
    for (const QVariantMap& f : e->Filas(Fichero, QStringLiteral("EJE,SER,%1").arg(QLatin1String(Columna))))
      if (f.value(QLatin1String(Columna)).toInt() == Documento) r << f;
    return r;
  }
  static QString T(const QVariantMap& f, const char* c) { return f.value(QLatin1String(c)).toString().trimmed(); }
  static double R(const QVariantMap& f, const char* c) { return f.value(QLatin1String(c)).toDouble(); }
  static int N(const QVariantMap& f, const char* c) { return f.value(QLatin1String(c)).toInt(); }
  std::string Vistos() const { return Mensajes().Textos().join('\n').toStdString(); }

  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TF06> p;
};

[[maybe_unused]] std::string Motor(TMotorBD m) { return NombreMotorPantalla(m); }

}  // namespace
