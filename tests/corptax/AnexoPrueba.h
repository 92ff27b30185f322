#pragma once
// The demonstration company for the tests of the return's annex screens:
// periods P08 to P14 (one per calendar year), the stored returns and the
// annex file of the screen emptied, no return handing its year over; the
// screen of type T opened and shown, found again through a guarded
// pointer (an annex may close itself).

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/RecargaImpuesto.h"
#include "support/AplicacionInstalada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"

namespace anexo_prueba {

// A return screen as a stand-in: what the annex asked of it.
class TRetornoPrueba : public IRecargaImpuestoSociedades {
 public:
  void LeerImpuesto(bool Recalcular) override { Lecturas.push_back(Recalcular); }
  void setModeloModificado(bool Modificado) override { Modificado_ = Modificado; }
  std::vector<bool> Lecturas;
  bool Modificado_ = false;
};

template <typename T>
class TAnexoPrueba : public ::testing::Test, public TAplicacionInstalada {
 protected:
  explicit TAnexoPrueba(int Fichero) : fichero_(Fichero) {}
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    Mensajes().Limpiar();
    DatosPrincipal().AnoSOCPaso = 0;
    for (int ano = 2008; ano <= 2014; ++ano) {
      const QString cod = QStringLiteral("P%1").arg(ano % 100, 2, 10, QLatin1Char('0'));
      Sql(QStringLiteral("DELETE FROM \"DEMO020\" WHERE COD = ?"), {cod});
      Sql(QStringLiteral("INSERT INTO \"DEMO020\" (COD, NOM, INI, FIN) VALUES (?, ?, ?, ?)"),
          {cod, cod, ano * 10000 + 101, ano * 10000 + 1231});
    }
    InicializarPeriodosLeidos();
    Sql(QStringLiteral("DELETE FROM \"DEMO140\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO150\""));
    Sql(QStringLiteral("DELETE FROM \"DEMO%1\"").arg(fichero_, 3, 10, QLatin1Char('0')));
    ParametrosActual().PeriodoAnterior = QStringLiteral("P10");
  }
  void TearDown() override {
    for (int ano = 2010; ano <= 2013; ++ano) RegistrarRecargaImpuesto(ano, nullptr);
    DatosPrincipal().AnoSOCPaso = 0;
    if (p) {
      p->Barra1->setHayModificacion(false);
      p->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  TResultadoSQL Sql(const QString& s, const QVariantList& v = {}) { return Demo()->Ejecutar(s, v); }
  void Abrir() {
    p = new T();
    ASSERT_TRUE(MostrarActiva(p));
    QApplication::processEvents();
  }
  void ElegirPeriodo(const char* cod) {
    p->Periodo->Foco();
    Teclado::Teclear(QString::fromLatin1(cod));
    Teclado::Salir();
  }
  static void Escribir(TEntrada* e, const char* texto) {
    e->Foco();
    Teclado::Teclear(QString::fromLatin1(texto));
    Teclado::Salir();
  }
  static double V(TEntrada* e) { return e->Valor().toDouble(); }
  bool Cerrada() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return p.isNull() || !p->isVisible();
  }
  // A column of the period's stored record; -1 without a record.
  double Guardado(const QString& Columna, const char* Periodo) {
    const TResultadoSQL r = Sql(QStringLiteral("SELECT %1 FROM \"DEMO%2\" WHERE EJE = ?")
                                    .arg(Columna)
                                    .arg(fichero_, 3, 10, QLatin1Char('0')),
                                {QString::fromLatin1(Periodo)});
    return r.Filas.isEmpty() ? -1 : r.Filas[0][0].toDouble();
  }
  void DeclaracionGrabada(const char* Periodo) {
    Sql(QStringLiteral("INSERT INTO \"DEMO140\" (ANO, DAT, NOMCAS, TEX) VALUES (?, 1, 'C0567', '1,00')"),
        {QString::fromLatin1(Periodo)});
  }
  QStringList AvisoGrabado() const {
    return {QStringLiteral("El Impuesto del ejercicio está grabado|Para aplicar los cambios deberá recalcular el "
                           "Impuesto")};
  }
  int fichero_;
  QPointer<T> p;
};

}  // namespace anexo_prueba
