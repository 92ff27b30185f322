// Screen 38, the official balance sheet of the 1990 chart, on the worked
// example (local engine): the defaults and the activation currency, the
// lines computed to the cent, the two pages each in its own preview window
// or printed one job a page, the chosen period current again after any
// run that read the previous one, and the template run with each of its
// failures said and its working copy cleared. The engine under it is
// tested on both engines in tests/statements/data.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "PantallaBalancePrueba.h"
#include "app/DocumentosWord.h"
#include "app/SalidasInformes.h"
#include "listings/VentanaPreview.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/word/DocumentoWord.h"
#include "statements/P38.h"
#include "support/DocumentoPrueba.h"
#include "support/EjecutorGuionado.h"
#include "support/EscritorioGuionado.h"

namespace {

using balance_prueba::C;

class Pantalla38 : public balance_prueba::PantallaBalance<TF38> {
 protected:
  void SetUp() override {
    PantallaBalance<TF38>::SetUp();
    Impreso();
    for (const QString& s : SentenciasCrearTablaFichero(e->Motor(), TEmpresaPantalla::Tabla(74),
                                                        tablas_catalogo::ColumnasInstaladas(74), false))
      e->Conexion()->Ejecutar(s);
    for (const auto& [num, ctas] : std::initializer_list<std::pair<int, const char*>>{
             {209, "430"}, {225, "*57"}, {101, "100"}, {112, "129,6,7"}, {321, "400"}})
      e->Insertar(9, {{"TIP", 2}, {"NUM", num}, {"CTAS", ctas}, {"CONTRA", ""}});
    ParametrosActual().LibrosOficiales = 2;
    e->App().Empresa = QStringLiteral("Muñoz & Hijos, S.L.");
    e->App().Cif = QStringLiteral("B12345674");
    EstablecerImpresoraInformes([this](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion& o) {
      QStringList t;
      for (const TPaginaMaquetada& x : p) t << x.Textos();
      trabajos << t;
      impresoras << o.Impresora;
      return true;
    });
    Escritorio().Limpiar();
  }
  void TearDown() override {
    if (p)
      for (const QPointer<TVentanaPreview>& v : p->Previsualizaciones) delete v.data();
    EstablecerImpresoraInformes({});
    PantallaBalance<TF38>::TearDown();
  }
  void Elegir(const QString& Codigo) {
    p->Periodo->setValor(Codigo);
    p->PeriodoSalidaconCambio();
  }
  // A previous period "2014" in pesetas for "2015", with a sale of 166,386
  // pesetas still owed.
  void Anterior() {
    e->Insertar(20, {{"COD", "2014"}, {"NOM", "Ejercicio 2014"}, {"INI", 20140101}, {"FIN", 20141231},
                     {"CER", ""}, {"MES", ""}, {"MON", 1}});
    e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET ANT='2014' WHERE COD='2015'"));
    int lin = 0;
    for (const auto& [cta, deb, hab] : std::initializer_list<std::tuple<const char*, double, double>>{
             {"43000000", 166386.0, 0.0}, {"70000000", 0.0, 166386.0}})
      e->Insertar(7, {{"EJE", "2014"}, {"SER", "A"}, {"COD", 1}, {"LIN", ++lin}, {"FEC", 20140601}, {"CTA", cta},
                      {"DEB", deb}, {"HAB", hab}, {"DOB", ""}, {"ASITIP", 0}});
    InicializarPeriodosLeidos();
  }
  // A template below the installation's template folder.
  QString Plantilla(const QString& Nombre, const QByteArray& Datos) {
    const QString f = raiz->Ruta(QStringLiteral("DUVURO/PLANTI/") + Nombre);
    QDir().mkpath(QFileInfo(f).absolutePath());
    EXPECT_TRUE(EscribirFicheroPrueba(f, Datos));
    return f;
  }
  void Linea74(const char* Eti, int Lado, const char* Cta1, const char* Cta2 = "") {
    e->Insertar(74, {{"FIC", "BALANCE"}, {"ETI", Eti}, {"NOM", ""}, {"DEBHAB", Lado}, {"CTA1", Cta1},
                     {"CTA2", Cta2}});
  }
  // The files left in the program's temporary folder.
  QStringList Temporales() const { return QDir(CarpetaTemporalPrograma()).entryList(QDir::Files); }
  static QString TextoDe(const QString& Fichero) {
    TDocumentoWord d;
    return d.Abrir(Fichero) ? d.Texto() : QStringLiteral("(no se abre)");
  }
  QStringList TextosPreview(int i) const {
    QStringList t;
    if (p->Previsualizaciones.size() > i && p->Previsualizaciones[i])
      for (const TPaginaBandas& b : p->Previsualizaciones[i]->Paginas()) t << b.Textos();
    return t;
  }
  QList<QStringList> trabajos;
  QStringList impresoras;
};

TEST_F(Pantalla38, DefectosYMonedaDelPeriodo) {
  ParametrosActual().FinalDefecto = 20151130;
  ParametrosActual().FicheroBalancePersonalizado = QStringLiteral("MIBAL");
  Abrir();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Balance de Situación Oficial"));
  EXPECT_EQ(p->Periodo->Valor().toString(), "2015");
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20151130);
  EXPECT_EQ(p->Tipo->Valor().toInt(), 2);
  EXPECT_FALSE(p->Fichero->isVisible());
  EXPECT_FALSE(p->Doble->isVisible());
  EXPECT_EQ(p->Doble->Valor().toInt(), 1);
  EXPECT_TRUE(p->PrimerPaso);
  p->Tipo->setValor(3);
  p->TipoSalidaconCambio();
  EXPECT_TRUE(p->Fichero->isVisible());
  EXPECT_EQ(p->Fichero->Valor().toString(), "MIBAL");
  // A period in pesetas turns the amount routines to pesetas.
  e->Insertar(20, {{"COD", "2001"}, {"NOM", "Ejercicio 2001"}, {"INI", 20010101}, {"FIN", 20011231},
                   {"CER", ""}, {"MES", ""}, {"MON", 1}});
  InicializarPeriodosLeidos();
  Elegir("2001");
  EXPECT_EQ(e->App().Moneda, MoPesetas);
  EXPECT_EQ(p->FechaFinal->Valor().toInt(), 20011231);
  Elegir("2015");
  EXPECT_EQ(e->App().Moneda, MoEuros);
}

// "Normal" to the screen: the lines to the cent and each page in its own
// preview window, page 1 first.
TEST_F(Pantalla38, NormalPorPantallaDosVentanas) {
  Abrir();
  Elegir("2015");
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(C(p->Actual.value(209)), 50005);
  EXPECT_EQ(C(p->Actual.value(225)), 304980);
  EXPECT_EQ(C(p->Actual.value(101)), 300000);
  EXPECT_EQ(C(p->Actual.value(112)), 33952);
  EXPECT_EQ(C(p->Actual.value(321)), 21033);
  ASSERT_EQ(p->Previsualizaciones.size(), 2);
  for (const QPointer<TVentanaPreview>& v : p->Previsualizaciones) {
    ASSERT_TRUE(v);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Previsualización del Informe"));
    EXPECT_EQ(v->TotalPaginas(), 1);
    EXPECT_TRUE(v->isVisible());
  }
  const QStringList uno = TextosPreview(0), dos = TextosPreview(1);
  EXPECT_TRUE(uno.contains(QStringLiteral("Balance al 31/12/2015 (Página 1)")));
  EXPECT_TRUE(uno.contains("3.000,00"));
  EXPECT_TRUE(uno.contains("339,52"));
  EXPECT_TRUE(uno.contains(QStringLiteral("Muñoz & Hijos, S.L.")));
  EXPECT_FALSE(uno.contains("500,05"));
  EXPECT_TRUE(dos.contains(QStringLiteral("Balance al 31/12/2015 (Página 2)")));
  EXPECT_TRUE(dos.contains("500,05"));
  EXPECT_TRUE(dos.contains("3.049,80"));
  EXPECT_TRUE(dos.contains("210,33"));
  EXPECT_EQ(dos.count("3.549,85"), 2);
  EXPECT_TRUE(trabajos.isEmpty());
}

// "Normal" to the printer: page 1, then page 2, each its own job on the
// workstation's graphic printer.
TEST_F(Pantalla38, NormalPorImpresoraUnTrabajoPorPagina) {
  e->App().IGrafica = QStringLiteral("Grafica");
  Abrir();
  Elegir("2015");
  p->Barra1Funcion(2);
  ASSERT_EQ(trabajos.size(), 2);
  EXPECT_TRUE(trabajos[0].contains(QStringLiteral("Balance al 31/12/2015 (Página 1)")));
  EXPECT_TRUE(trabajos[0].contains("339,52"));
  EXPECT_TRUE(trabajos[1].contains(QStringLiteral("Balance al 31/12/2015 (Página 2)")));
  EXPECT_EQ(trabajos[1].count("3.549,85"), 2);
  EXPECT_EQ(impresoras, (QStringList{"Grafica", "Grafica"}));
  EXPECT_TRUE(p->Previsualizaciones.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// The previous year in pesetas beside the current one in euros, and the
// chosen period current after the run.
TEST_F(Pantalla38, AnteriorEnPesetasYElPeriodoElegidoVuelve) {
  Anterior();
  Abrir();
  Elegir("2015");
  p->Barra1Funcion(2);
  EXPECT_TRUE(p->ExisteAnterior);
  EXPECT_EQ(p->AnoAnterior, 2014);
  EXPECT_EQ(p->FechaFinalAnterior, 20141231);
  EXPECT_EQ(C(p->Anterior.value(209)), 100000);
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
  ASSERT_EQ(trabajos.size(), 2);
  EXPECT_TRUE(trabajos[0].contains("2014"));
  EXPECT_TRUE(trabajos[1].contains("1.000,00"));
}

// A run that stops at the account check leaves the chosen period current,
// not the previous one it read; nothing is printed.
TEST_F(Pantalla38, ParadaEnLaComprobacionDejaElPeriodoElegido) {
  Anterior();
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"EMP1009\" WHERE TIP=2 AND NUM=209"));
  Abrir();
  Elegir("2015");
  Mensajes().Limpiar();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("La cuenta 43000000 no está asignada a ningún apartado del Libro Oficial|")});
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
  EXPECT_TRUE(p->Previsualizaciones.isEmpty());
  EXPECT_TRUE(trabajos.isEmpty());
}

// The previous year kept in another company that cannot be attached: the
// run says so and goes on with the previous column at 0.
TEST_F(Pantalla38, AnteriorEnOtraContabilidadQueNoSeAdjunta) {
  Anterior();
  e->Conexion()->Ejecutar(QStringLiteral("UPDATE \"EMP1020\" SET BDANT='NOHAY' WHERE COD='2015'"));
  InicializarPeriodosLeidos();
  Abrir();
  Elegir("2015");
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), QStringList{QStringLiteral("No se ha podido leer la contabilidad NOHAY|"
                                                            "Los importes del ejercicio anterior quedan a cero")});
  EXPECT_TRUE(p->Anterior.isEmpty());
  EXPECT_EQ(C(p->Actual.value(209)), 50005);
  ASSERT_EQ(trabajos.size(), 2);
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
}

TEST_F(Pantalla38, TipoSinElegirNoHaceNada) {
  Abrir();
  Elegir("2015");
  p->Tipo->setValor(1);
  p->Barra1Funcion(1);
  p->Barra1Funcion(2);
  // Functions other than 1 and 2 do nothing whatever the type.
  p->Tipo->setValor(2);
  p->Barra1Funcion(3);
  EXPECT_TRUE(p->Previsualizaciones.isEmpty());
  EXPECT_TRUE(trabajos.isEmpty());
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

class Plantilla38 : public Pantalla38 {
 protected:
  void SetUp() override {
    Pantalla38::SetUp();
    ParametrosActual().FicheroBalancePersonalizado = QStringLiteral("BALANCE");
    ParametrosActual().Direccion = QStringLiteral("Calle Mayor, 1");
    ParametrosActual().CodigoPostal = 8001;
    ParametrosActual().Poblacion = QStringLiteral("Barcelona");
    Linea74("CAJA", 1, "*5", "7");
    Linea74("CLIENTES", 1, "430");
    Linea74("CAPITAL", 2, "100");
    Linea74("RESULT", 2, "129,6,7");
    Linea74("PROV", 2, "400");
    Abrir();
    Elegir("2015");
    p->Tipo->setValor(3);
    p->TipoSalidaconCambio();
  }
  // The marks split across runs as a word processor leaves them.
  QByteArray Documento() const {
    return DocxPrueba(ParrafoDocx({"*NOM", "EMP* (*NIFEMP*) *POB", "EMP*"}) +
                      ParrafoDocx({"Caja *CAJA*", " anterior *CAJA_A*; clientes *CLIENT", "*"}) +
                      ParrafoDocx({"Capital *CAPITA* resultado *RESULT* proveedores *PROV*"}) +
                      ParrafoDocx({"Al *FEC* ejercicio *ACT*"}));
  }
};

// The template filled (marks split across runs, marks cut to 6) and shown
// on the desktop; the copy stays for the user, the template is untouched.
TEST_F(Plantilla38, SeRellenaYSeMuestra) {
  const QString plantilla = Plantilla("balance.docx", Documento());
  QFile f(plantilla);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray original = f.readAll();
  f.close();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(Escritorio().documentos.size(), 1);
  const QString copia = Escritorio().documentos.first();
  EXPECT_EQ(QFileInfo(copia).absolutePath(), QFileInfo(CarpetaTemporalPrograma()).absoluteFilePath());
  EXPECT_EQ(QFileInfo(copia).suffix(), "docx");
  EXPECT_EQ(TextoDe(copia), QStringLiteral("Muñoz & Hijos, S.L. (B12345674) 08001. Barcelona\n"
                                           "Caja 3.049,80 anterior ; clientes 500,05\n"
                                           "Capital 3.000,00 resultado 339,52 proveedores 210,33\n"
                                           "Al 31/12/2015 ejercicio 2015"));
  QFile g(plantilla);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.readAll(), original);
  EXPECT_EQ(p->CopiaPlantilla, copia);
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
}

// Printing converts and prints the filled copy, then deletes it; a print
// that fails says so and deletes it too.
TEST_F(Plantilla38, AlImprimirLaCopiaSeBorra) {
  Plantilla("BALANCE.DOCX", Documento());
  TEjecutorGuionado ejecutor;
  QString impreso;
  ejecutor.AlEjecutar = [&](const TEjecutorGuionado::TLlamada& l) {
    if (l.Programa == "soffice") {
      impreso = TextoDe(l.Argumentos.last());
      const qsizetype i = l.Argumentos.indexOf("--outdir");
      EscribirFicheroPrueba(l.Argumentos.at(i + 1) + "/" + QFileInfo(l.Argumentos.last()).completeBaseName() + ".pdf",
                            "%PDF-1.4");
    }
  };
  p->Barra1Funcion(2);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_TRUE(impreso.contains("Caja 3.049,80")) << impreso.toStdString();
  EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(',').toStdString();
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  ejecutor.codigo = 1;
  p->Barra1Funcion(2);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().startsWith(QStringLiteral("No se ha podido imprimir el documento|")));
  EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(',').toStdString();
}

// A missing template, or a code that is not a plain name, gives the two
// lines; no copy is made.
TEST_F(Plantilla38, SinPlantillaLasDosLineas) {
  Plantilla("OTRA.docx", Documento());
  Plantilla("../BALANCE.docx", Documento());
  for (const char* codigo : {"BALANCE", "../BALANCE", ""}) {
    Mensajes().Limpiar();
    p->Fichero->setValor(QString::fromLatin1(codigo));
    p->Barra1Funcion(1);
    EXPECT_EQ(Mensajes().Textos(),
              QStringList{QStringLiteral("No se ha podido localizar el fichero Word con la plantilla|"
                                         "del Balance de situación")})
        << codigo;
  }
  EXPECT_TRUE(Temporales().isEmpty());
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
}

// A binary .DOC with no converter to open it: the word-processor message,
// and the copy does not stay.
TEST_F(Plantilla38, DocSinConversorPideElProcesador) {
  Plantilla("BALANCE.DOC", "binario de Word");
  TEjecutorGuionado ejecutor;
  ejecutor.codigo = 1;
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("Para realizar este proceso es necesario el procesador de textos WORD|")});
  EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(',').toStdString();
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
}

// An account of the period that no template line takes stops the run at
// the check: its message, the copy deleted, nothing shown.
TEST_F(Plantilla38, CuentaSinLineaParaYBorraLaCopia) {
  Plantilla("BALANCE.docx", Documento());
  e->Conexion()->Ejecutar(QStringLiteral("DELETE FROM \"EMP1074\" WHERE ETI='PROV'"));
  Anterior();
  p->Barra1Funcion(1);
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{QStringLiteral("La cuenta 40000000 no está asignada a ningún apartado del Libro Oficial|")});
  EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(',').toStdString();
  EXPECT_TRUE(Escritorio().documentos.isEmpty());
  EXPECT_EQ(PeriodoActual().Codigo, "2015");
}

// The desktop that cannot open the filled copy: said, not taken as shown.
TEST_F(Plantilla38, EscritorioQueNoAbreLoDice) {
  Plantilla("BALANCE.docx", Documento());
  Escritorio().exito = false;
  p->Barra1Funcion(1);
  ASSERT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_TRUE(Mensajes().Textos().first().startsWith(QStringLiteral("No se ha podido abrir el documento|")));
  EXPECT_TRUE(p->CopiaPlantilla.isEmpty());
  EXPECT_TRUE(Temporales().isEmpty()) << Temporales().join(',').toStdString();
}

}  // namespace
