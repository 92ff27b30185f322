// Screen 37, the official profit and loss account of the 1990 chart, on
// the worked example (local engine): the defaults, the lines and results
// to the cent on the form previewed or printed, the chosen period current
// again when the check stops a run, and the template with an account row,
// a formula row and the company marks. The engine under it is tested on
// both engines in tests/statements/data.

#include <gtest/gtest.h>

#include <QDir>

#include "PantallaBalancePrueba.h"
#include "app/SalidasInformes.h"
#include "listings/VentanaPreview.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/word/DocumentoWord.h"
#include "statements/P37.h"
#include "support/DocumentoPrueba.h"
#include "support/EscritorioGuionado.h"

namespace {

using balance_prueba::C;

class Pantalla37 : public balance_prueba::PantallaBalance<TF37> {
 protected:
  void SetUp() override {
    PantallaBalance<TF37>::SetUp();
    Impreso();
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(74),
                                                        tablas_catalogo::ColumnasInstaladas(74), false))
      e->Conexion()->Ejecutar(s);
    for (const auto& [num, ctas] :
         std::initializer_list<std::pair<int, const char*>>{{2, "600"}, {5, "640"}, {101, "700"}})
      e->Insertar(9, {{"TIP", 1}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
    ParametrosActual().LibrosOficiales = 2;
    ParametrosActual().FicheroPyGPersonalizado = QStringLiteral("PYG");
    e->App().Empresa = QStringLiteral("Muñoz & Hijos, S.L.");
    e->App().Cif = QStringLiteral("B12345674");
    EstablecerImpresoraInformes([this](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
      QStringList t;
      for (const TPaginaMaquetada& x : p) t << x.Textos();
      trabajos << t;
      return true;
    });
    Escritorio().Limpiar();
    Abrir();
    p->Periodo->setValor(QStringLiteral("2015"));
    p->PeriodoSalidaconCambio();
  }
  void TearDown() override {
    if (p)
      for (const QPointer<TVentanaPreview>& v : p->Previsualizaciones) delete v.data();
    EstablecerImpresoraInformes({});
    PantallaBalance<TF37>::TearDown();
  }
  // The labels of the one preview window that hold a text.
  QMap<QString, QString> Etiquetas() const {
    QMap<QString, QString> r;
    if (p->Previsualizaciones.size() != 1 || !p->Previsualizaciones.first()) return r;
    for (const TPaginaBandas& b : p->Previsualizaciones.first()->Paginas())
      for (const TMarcaPagina& m : b.Marcas)
        if (m.Clase == TMarcaPagina::Texto && !m.Cadena.isEmpty() && !m.Nombre.startsWith(QLatin1String("Rotulo")))
          r.insert(m.Nombre, m.Cadena);
    return r;
  }
  QList<QStringList> trabajos;
};

TEST_F(Pantalla37, CamposYDefectos) {
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Pérdidas y Ganancias Oficial"));
  EXPECT_EQ(p->Tipo->Valor().toInt(), 2);
  EXPECT_FALSE(p->Fichero->isVisible());
  p->Tipo->setValor(3);
  p->TipoSalidaconCambio();
  EXPECT_TRUE(p->Fichero->isVisible());
  EXPECT_EQ(p->Fichero->Valor().toString(), "PYG");
}

// "Normal" to the screen: the lines, the totals and the results of the
// worked example on the form, in one preview window.
TEST_F(Pantalla37, NormalPorPantalla) {
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(C(p->Actual.value(2)), 121033);
  EXPECT_EQ(C(p->Actual.value(5)), 45025);
  EXPECT_EQ(C(p->Actual.value(101)), 200010);
  ASSERT_EQ(p->Previsualizaciones.size(), 1);
  EXPECT_EQ(p->Previsualizaciones.first()->windowTitle(), QStringLiteral("Previsualización del Informe"));
  const QMap<QString, QString> t = Etiquetas();
  EXPECT_EQ(t.value("Titulo"), QStringLiteral("Cuenta de Pérdidas y Ganancias al 31/12/2015"));
  EXPECT_EQ(t.value("CampoEjercicioDebeActual"), "2015");
  EXPECT_EQ(t.value("Campo2Actual"), "1.210,33");
  EXPECT_EQ(t.value("Campo5Actual"), "450,25");
  EXPECT_EQ(t.value("Campo101Actual"), "2.000,10");
  EXPECT_EQ(t.value("CampoAActual"), "1.660,58");
  EXPECT_EQ(t.value("CampoBActual"), "2.000,10");
  for (const char* r : {"CampoIDebeActual", "CampoIIIDebeActual", "CampoVDebeActual", "CampoVIDebeActual"})
    EXPECT_EQ(t.value(QString::fromLatin1(r)), "339,52") << r;
  for (const char* r : {"CampoIHaberActual", "CampoIIHaberActual", "CampoIIIHaberActual", "CampoIVHaberActual",
                        "CampoVHaberActual", "CampoVIHaberActual", "CampoIIDebeActual"})
    EXPECT_FALSE(t.contains(QString::fromLatin1(r))) << r;
  EXPECT_TRUE(trabajos.isEmpty());
}

TEST_F(Pantalla37, NormalPorImpresora) {
  p->Barra1Funcion(2);
  ASSERT_EQ(trabajos.size(), 1);
  EXPECT_TRUE(trabajos[0].contains(QStringLiteral("Cuenta de Pérdidas y Ganancias al 31/12/2015")));
  EXPECT_EQ(trabajos[0].count("339,52"), 4);
  EXPECT_TRUE(p->Previsualizaciones.isEmpty());
}

// An expense account no line takes stops the run at the check, the
// chosen period current again although the previous one was read.
TEST_F(Pantalla37, ParadaEnLaComprobacionDejaElPeriodoElegido) {
  e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231},
                   {"CER", ""}, {"MES", ""}, {"MON", 2}});
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT='2014' WHERE COD='2015'"));
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"EMP1009\" WHERE TIP=1 AND NUM=5"));
  InicializarPeriodosLeidos();
  p->Barra1Funcion(1);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().endsWith(QStringLiteral(" no está asignada a ningún apartado del Libro Oficial|")));
  EXPECT_TRUE(Mensajes().Textos().first().startsWith(QStringLiteral("La cuenta 64")));
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
  EXPECT_TRUE(p->Previsualizaciones.isEmpty());
}

// A run whose period names no previous exercise keeps the last one read
// at the head of the previous columns, with the amounts empty.
TEST_F(Pantalla37, CabeceraDelUltimoAnterior) {
  e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231},
                   {"CER", ""}, {"MES", ""}, {"MON", 2}});
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT='2014' WHERE COD='2015'"));
  InicializarPeriodosLeidos();
  p->Barra1Funcion(1);
  EXPECT_EQ(Etiquetas().value("CampoEjercicioHaberAnterior"), "2014");
  EXPECT_EQ(p->AnoAnterior, 2014);
  for (const QPointer<TVentanaPreview>& v : p->Previsualizaciones) delete v.data();
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT='' WHERE COD='2015'"));
  InicializarPeriodosLeidos();
  p->Barra1Funcion(1);
  EXPECT_FALSE(p->ExisteAnterior);
  const QMap<QString, QString> t = Etiquetas();
  EXPECT_EQ(t.value("CampoEjercicioDebeAnterior"), "2014");
  EXPECT_EQ(t.value("Campo2Actual"), "1.210,33");
  EXPECT_FALSE(t.contains("Campo2Anterior"));
  EXPECT_FALSE(t.contains("CampoAAnterior"));
}

// The template: an account row on each side, a formula row clipped at 0,
// the company marks; without a previous year the "_A" marks are empty.
TEST_F(Pantalla37, PlantillaConFormula) {
  const QString f = raiz->Ruta(QStringLiteral("DUVURO/PLANTI/pyg.docx"));
  QDir().mkpath(QFileInfo(f).absolutePath());
  ASSERT_TRUE(EscribirFicheroPrueba(
      f, DocxPrueba(ParrafoDocx({"*NOMEMP* ingresos *ING* gastos *GA", "S* resultado *RESULT*"}) +
                    ParrafoDocx({"anterior [*RESULT_A*] ejercicio *ACT* anterior *ANT* perdida [*PERDID*]"}))));
  for (const auto& [eti, lado, cta] : std::initializer_list<std::tuple<const char*, int, const char*>>{
           {"ING", 2, "7"}, {"GAS", 1, "6"}, {"RESULTADO", 2, "(ING-GAS)>0"}, {"PERDIDA", 1, "(GAS-ING)>0"}})
    e->Insertar(74, {{"FIC", "PYG"}, {"ETI", eti}, {"NOM", ""}, {"DEBHAB", lado}, {"CTA1", cta}, {"CTA2", ""}});
  p->Tipo->setValor(3);
  p->TipoSalidaconCambio();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(Escritorio().documentos.size(), 1);
  TDocumentoWord d;
  ASSERT_TRUE(d.Abrir(Escritorio().documentos.first()));
  EXPECT_EQ(d.Texto(), QStringLiteral("Muñoz & Hijos, S.L. ingresos 2.000,10 gastos 1.660,58 resultado 339,52\n"
                                      "anterior [] ejercicio 2015 anterior 0 perdida []"));
}

TEST_F(Pantalla37, SinPlantillaLasDosLineas) {
  p->Tipo->setValor(3);
  p->TipoSalidaconCambio();
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("No se ha podido localizar el fichero Word con la plantilla|"
                                       "de la cuenta de Pérdidas y Ganancias")});
}

}  // namespace
