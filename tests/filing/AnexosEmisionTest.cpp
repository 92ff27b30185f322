// The notes annexes of the issue over the shipped packs of every band and
// format: a document holding every box of its screen, both years, filled
// as the issue fills it; each text it sets exists on its page (an amount
// sent to several pages on one of them, the previous year's wherever the
// form prints it), with the company's texts and the page number on every
// page.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <memory>

#include "controls/Entrada.h"
#include "filing/FormularioAnexoMemoria.h"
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
#include "filing/data/AnexosCuentas.h"
#include "platform/report/ModeloInforme.h"
#include "support/AplicacionInstalada.h"
#include "support/RaizTemporal.h"

namespace {

class AnexosEmisionTest : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
    a->Moneda = MoEuros;
  }
  void TearDown() override { CerrarAplicacion(); }

  // Every box of a screen's document, each with an amount.
  template <class T>
  static void Casillas(TImportesAnexoCuentas& I) {
    std::unique_ptr<TFormularioAnexoMemoria> f(new T());
    const int digitos = f->Descripcion().Digitos;
    QMap<int, double>& actual = I.Actual[f->Descripcion().Documento];
    for (const TEntrada* c : f->Casillas()) actual.insert(CasillaAnexo(c->objectName(), digitos), 1.0);
    I.Anterior[f->Descripcion().Documento] = actual;
  }
};

bool TieneTexto(TPaginaInforme* P, const QString& Nombre) {
  return P && P->Elemento(Nombre, TTipoElemento::Texto) != nullptr;
}

bool TienePrefijo(TPaginaInforme* P, const QString& Prefijo) {
  if (!P) return false;
  for (const TElementoInforme& e : P->Elementos)
    if (e.Tipo == TTipoElemento::Texto && e.Nombre.startsWith(Prefijo, Qt::CaseInsensitive)) return true;
  return false;
}

// The tables the published forms give for the year alone: annex 6's page
// 2 (its transfers, impairment and fair-value rows carry both years in
// rows of their own) and annex 7's maturities and credit lines. Their
// boxes have no previous-year text.
bool SoloDelAno(const QString& Informe, const QString& Texto) {
  const int casilla = Texto.mid(3, 3).toInt();
  return (Informe == QLatin1String("Memoria6") && casilla >= 300) ||
         (Informe == QLatin1String("Memoria7") && casilla >= 400);
}

TEST_F(AnexosEmisionTest, CadaTextoEstaEnSuPaginaEnCadaPaquete) {
  TImportesAnexoCuentas importes;
  Casillas<TF161>(importes);
  Casillas<TF162>(importes);
  Casillas<TF164>(importes);
  Casillas<TF165>(importes);
  Casillas<TF167>(importes);
  Casillas<TF168>(importes);
  Casillas<TF169>(importes);
  Casillas<TF173>(importes);
  Casillas<TF176>(importes);
  Casillas<TF177>(importes);
  ASSERT_EQ(importes.Actual.keys(), (QList<int>{15, 16, 17, 20, 22, 23, 24, 25, 26, 27}));
  for (const char* banda : {"2010", "2013"})
    for (const auto& [carpeta, proyecto] : {std::pair{"Pyme", "PYME"}, std::pair{"Abreviado", "ABREVIADO"}}) {
      const QString fichero = QStringLiteral("%1/install/ZIDUDU/CUENTAS/%2/%3/CUENTAS%2%4.JSON")
                                  .arg(CarpetaFuentes(), QLatin1String(banda), QLatin1String(carpeta),
                                       QLatin1String(proyecto));
      QString error;
      const std::unique_ptr<TProyectoInforme> p = LeerDefinicionInforme(fichero, &error);
      ASSERT_TRUE(p) << fichero.toStdString() << " " << error.toStdString();
      for (const TAnexoCuentas& anexo : TablaAnexosCuentas()) {
        if (!anexo.Rellenar) continue;
        TInformeDefinido* informe = p->Informe(anexo.Informe);
        ASSERT_NE(informe, nullptr) << banda << carpeta << " " << anexo.Informe.toStdString();
        // Each amount must show on one of the pages it is sent to.
        QMap<QString, bool> importe;
        for (bool anterior : {false, true})
          for (const TPaginaRellenaAnexo& r : RellenarAnexoCuentas(anexo, 2014, anterior, importes)) {
            TPaginaInforme* pagina = informe->Pagina(QStringLiteral("Pagina%1").arg(r.Pagina));
            ASSERT_NE(pagina, nullptr) << anexo.Informe.toStdString() << " " << r.Pagina;
            const std::string donde = std::string(banda) + carpeta + " " + anexo.Informe.toStdString() + " Pagina" +
                                      std::to_string(r.Pagina) + " ";
            for (const char* n : {"EtiNif", "EtiNombre1", "EtiNombre2", "EtiPagina"})
              EXPECT_TRUE(TieneTexto(pagina, QLatin1String(n))) << donde << n;
            for (const TTextoAnexoCuentas& t : r.Textos) {
              const bool caja = t.Nombre.size() > 3 && t.Nombre.at(3).isDigit();
              if (t.Modo == TModoTextoAnexo::Prefijo)
                EXPECT_TRUE(TienePrefijo(pagina, t.Nombre)) << donde << t.Nombre.toStdString();
              else if (!caja || t.Modo == TModoTextoAnexo::Estricto)
                EXPECT_TRUE(TieneTexto(pagina, t.Nombre)) << donde << t.Nombre.toStdString();
              else
                importe[t.Nombre] = importe.value(t.Nombre) || TieneTexto(pagina, t.Nombre);
            }
          }
        for (auto it = importe.cbegin(); it != importe.cend(); ++it)
          EXPECT_TRUE(it.value() || (it.key().endsWith(QLatin1Char('A')) && SoloDelAno(anexo.Informe, it.key()))) << banda << carpeta << " " << anexo.Informe.toStdString() << " "
                                  << it.key().toStdString();
      }
    }
}

}  // namespace
