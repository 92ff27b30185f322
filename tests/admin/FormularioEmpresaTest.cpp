// The companies window on a fresh installation with the common database,
// offscreen and by keyboard, with fixture databases of the family's
// payroll, estimation and office-management programs beside it: where the
// links are placed, the company lists loaded from the linked databases,
// the code check, and what a save carries into each linked companies file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "admin/FormularioEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Iban.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/db/Firebird.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/BaseDatosPrueba.h"
#include "support/DialogosGuionados.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/Teclado.h"

namespace {

const QChar kSep(0x00FF);

QList<TFieldDef> CamposTexto(std::initializer_list<const char*> Nombres) {
  QList<TFieldDef> c;
  for (const char* n : Nombres) c << Definicion(QString::fromLatin1(n), ftString, 60);
  return c;
}

QList<TFieldDef> Enteros(std::initializer_list<const char*> Nombres) {
  QList<TFieldDef> c;
  for (const char* n : Nombres) c << Definicion(QString::fromLatin1(n), ftInteger);
  return c;
}

// Companies files of the linked programs, with the columns the window uses.
QList<TFieldDef> Campos1009() { return Enteros({"COD"}) + CamposTexto({"NOM", "CIF"}); }
QList<TFieldDef> Campos41006() {
  return Enteros({"COD"}) + CamposTexto({"NIF", "NOMCOM", "DIRVIA", "DIR", "DIRNUM", "DIRESC", "DIRPIS", "DIRPUE"}) +
         Enteros({"POS"}) + CamposTexto({"POB", "PRO", "TEL", "FAX", "PERCON", "COM", "EMAIL"}) + Enteros({"CODADM"}) +
         CamposTexto({"CCC"}) + Enteros({"TIPEMP"}) + CamposTexto({"LET"});
}
QList<TFieldDef> Campos41002() { return Enteros({"COD", "NUM", "TIP"}) + CamposTexto({"EPI", "NOM"}); }
QList<TFieldDef> Campos5001() {
  return Enteros({"COD"}) + CamposTexto({"NIF", "FIS", "NOM", "DIR"}) + Enteros({"POS"}) +
         CamposTexto({"POB", "PRO", "TEL", "FAX", "EMAIL", "CCC", "REPDNI", "REPNOM"}) + Enteros({"FEC", "FECBAJ"});
}

class FormularioEmpresaTest : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    QDir().mkpath(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
    if (Firebird()) {
      PrepararFirebirdPruebas();
      raiz.Escribir(QStringLiteral("INSTALL.VZK"), {QStringLiteral("TIPOBD=2")});
    }
    DatosPrincipal().Reiniciar();
    Mensajes().Limpiar();
  }
  void TearDown() override {
    v.reset();
    a.reset();
    conexiones.clear();
    bases.clear();
    CerrarConexionesLocales();
    ReiniciarPeriodos();
    ParametrosActual().Reiniciar();
    DatosPrincipal().Reiniciar();
  }
  bool Firebird() const { return GetParam() == mbFirebird; }

  // A program's database with its registry line and its tables; made
  // before the program opens, so that table 921 lists it.
  TConexionBD* Base(const QString& Programa, const QString& BD, const QList<std::pair<int, QList<TFieldDef>>>& Tablas,
                    const QList<QStringList>& Claves) {
    raiz.Escribir(Programa + QLatin1Char('/') + Programa + QStringLiteral(".VZK"),
                  {QStringLiteral("BD") + BD + QLatin1Char('=') +
                   QStringList{QStringLiteral("Base ") + BD, QString(), QString(), QString(), QString(), QString(),
                               QString(), QStringLiteral("2"), QString(), QString(), QString(), QString()}
                       .join(kSep)});
    TConexionBD* c = nullptr;
    if (Firebird()) {
      QDir().mkpath(raiz.Ruta(Programa + QStringLiteral("/DATOS")));
      const QString fichero = raiz.Ruta(Programa + QStringLiteral("/DATOS/") + BD + QStringLiteral(".GDB"));
      CrearBaseFirebirdPrueba(fichero);
      auto bd = std::make_unique<TIBDatabase>();
      bd->setDatabaseName(fichero);
      bd->Open();
      c = bd.get();
      bases.push_back(std::move(bd));
    } else {
      const QString carpeta = raiz.Ruta(Programa + QStringLiteral("/DATOS/") + BD);
      QDir().mkpath(carpeta);
      c = ConexionLocal(carpeta, true);
    }
    for (int i = 0; i < Tablas.size(); ++i)
      c->Ejecutar(SentenciaCrearTabla(GetParam(),
                                      BD + QStringLiteral("%1").arg(Tablas[i].first, 3, 10, QLatin1Char('0')),
                                      Tablas[i].second, Claves[i]));
    conexiones[Programa] = c;
    return c;
  }
  TConexionBD* Nominas() {
    return Base(QStringLiteral("DUVUVU"), QStringLiteral("NOM1"), {{9, Campos1009()}}, {{"COD"}});
  }
  TConexionBD* Estimaciones() {
    return Base(QStringLiteral("VZKEST"), QStringLiteral("EST1"), {{6, Campos41006()}, {2, Campos41002()}},
                {{"COD"}, {"COD", "NUM"}});
  }
  TConexionBD* Despachos() {
    return Base(QStringLiteral("VZKREC"), QStringLiteral("REC1"), {{1, Campos5001()}}, {{"COD"}});
  }

  void Abrir() {
    a = std::make_unique<TAplicacion>();
    a->EstablecerVentanaPrincipal(&ventana);
    a->InformacionSistema = &sistema;
    a->Dialogos = &dialogos;
    ASSERT_FALSE(a->Inicializar());
    ASSERT_FALSE(a->GestionarUsuarios());
    ASSERT_EQ(a->LeerBasesdeDatos(), 1);
    ASSERT_FALSE(a->Abrir(false)) << a->MensajeProceso.toStdString();
    ASSERT_TRUE(a->HayVZKComun);
    Mensajes().Limpiar();
  }
  // The common database, on the installation's engine.
  TConexionBD* Comun() {
    if (!Firebird()) return ConexionLocal(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
    if (!comunIB) {
      comunIB = std::make_unique<TIBDatabase>();
      comunIB->setDatabaseName(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK.GDB")));
      comunIB->Open();
    }
    return comunIB.get();
  }
  void Mostrar() {
    v = std::make_unique<TVentanaEmpresa>();
    v->Preparar();
    ASSERT_TRUE(MostrarActiva(v.get()));
  }
  // Types into a field and leaves it.
  void Escribir(TControlDatos* Campo, const QString& Texto) {
    Campo->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  // Reads the record of the tax id, typed into the key field.
  void Leer(const QString& NIF) {
    v->NIFEmpresa->Foco();
    Teclado::Teclear(NIF);
    Teclado::Pulsar(Qt::Key_Return);
  }
  QVariantList Fila(TConexionBD* c, const QString& SQL) {
    const TResultadoSQL r = c->Ejecutar(SQL);
    return r.Filas.isEmpty() ? QVariantList() : r.Filas.first();
  }
  QStringList Textos(TConexionBD* c, const QString& SQL) {
    QStringList l;
    for (const QVariant& x : Fila(c, SQL)) l << x.toString().trimmed();
    return l;
  }

  TRaizTemporal raiz;
  TVentanaGuionada ventana;
  TSistemaGuionado sistema;
  TDialogosGuionados dialogos;
  std::unique_ptr<TAplicacion> a;
  std::unique_ptr<TVentanaEmpresa> v;
  std::unique_ptr<TIBDatabase> comunIB;
  std::vector<std::unique_ptr<TIBDatabase>> bases;
  QHash<QString, TConexionBD*> conexiones;
};

// The accounting program's own folder is always there: with payroll and
// estimation beside it the three links take the first three places, in
// their order, and the others are hidden.
TEST_P(FormularioEmpresaTest, LosEnlacesOcupanSusLugaresPorOrden) {
  Nominas();
  Estimaciones();
  Abrir();
  Mostrar();
  EXPECT_TRUE(v->EnlaceNOM().Panel->isVisibleTo(v->PaginaDatos));
  EXPECT_EQ(v->EnlaceNOM().Panel->pos(), QPoint(9, 301));
  EXPECT_TRUE(v->EnlaceCON().Panel->isVisibleTo(v->PaginaDatos));
  EXPECT_EQ(v->EnlaceCON().Panel->pos(), QPoint(282, 301));
  EXPECT_EQ(v->EnlaceEST().Panel->pos(), QPoint(555, 301));
  EXPECT_FALSE(v->EnlaceREC().Panel->isVisibleTo(v->PaginaDatos));
  EXPECT_FALSE(v->EnlaceIMP().Panel->isVisibleTo(v->PaginaDatos));
  EXPECT_EQ(v->EnlaceNOM().NumeroBD, 1);
  EXPECT_EQ(v->EnlaceCON().NumeroBD, 1);
  EXPECT_EQ(v->height(), 592);
}

// Payroll with one database: its field stays hidden and filled, the list
// is loaded at once; a record read without a payroll database gets it, a
// code of another tax id is refused, and a code of this one is saved with
// the database.
TEST_P(FormularioEmpresaTest, NominasConUnaBaseYElCodigoDeOtroNIF) {
  TConexionBD* nom = Nominas();
  nom->Ejecutar(QStringLiteral("INSERT INTO NOM1009 (COD, NOM, CIF) VALUES (1, 'OTRA SA', 'A58818501')"));
  nom->Ejecutar(QStringLiteral("INSERT INTO NOM1009 (COD, NOM, CIF) VALUES (2, 'PEREZ SL', 'B12345674')"));
  Abrir();
  Comun()->Ejecutar(
      QStringLiteral("INSERT INTO VZK009 (NIF, NOM, BDNOM, CODNOM) VALUES ('B12345674', 'PEREZ SL', '', 0)"));
  Mostrar();
  TEnlaceEmpresa& e = v->EnlaceNOM();
  EXPECT_FALSE(e.BD->isVisibleTo(e.Panel));
  EXPECT_EQ(e.BD->Text(), QStringLiteral("NOM1"));
  ASSERT_NE(e.Fichero, nullptr);
  EXPECT_EQ(e.Fichero->RecordCount(), 2);

  Leer(QStringLiteral("B12345674"));
  EXPECT_EQ(v->Nombre->Text(), QStringLiteral("PEREZ SL"));
  EXPECT_EQ(e.BD->Text(), QStringLiteral("NOM1"));
  EXPECT_TRUE(e.Mas->isVisibleTo(e.Panel));

  Escribir(e.Codigo, QStringLiteral("1"));
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"No se puede asignar el código de empresa porque no pertenece al mismo N.I.F.|"});
  EXPECT_EQ(e.Codigo->Ve(), 0);
  EXPECT_TRUE(e.Codigo->isAncestorOf(QApplication::focusWidget()));
  Mensajes().Limpiar();

  Escribir(e.Codigo, QStringLiteral("2"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Textos(Comun(), QStringLiteral("SELECT BDNOM, CODNOM FROM VZK009 WHERE NIF = 'B12345674'")),
            (QStringList{"NOM1", "2"}));
  // An existing payroll company is not changed.
  EXPECT_EQ(Textos(nom, QStringLiteral("SELECT NOM FROM NOM1009 WHERE COD = 2")), QStringList{"PEREZ SL"});
}

// A payroll code of 0 leaves the link without database; a code new in the
// payroll file creates the company there with its name.
TEST_P(FormularioEmpresaTest, NominasSinCodigoYEmpresaNueva) {
  TConexionBD* nom = Nominas();
  Abrir();
  Comun()->Ejecutar(
      QStringLiteral("INSERT INTO VZK009 (NIF, NOM, BDNOM, CODNOM) VALUES ('B12345674', 'PEREZ SL', '', 0)"));
  Comun()->Ejecutar(
      QStringLiteral("INSERT INTO VZK009 (NIF, NOM, BDNOM, CODNOM) VALUES ('A58818501', 'OTRA SA', '', 0)"));
  Mostrar();
  Leer(QStringLiteral("B12345674"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Textos(Comun(), QStringLiteral("SELECT BDNOM, CODNOM FROM VZK009 WHERE NIF = 'B12345674'")),
            (QStringList{"", "0"}));

  Leer(QStringLiteral("A58818501"));
  v->EnlaceNOM().Mas->click();
  EXPECT_EQ(v->EnlaceNOM().Codigo->Ve(), 1);
  EXPECT_EQ(v->EnlaceNOM().Codigo->ValorSalida, QStringLiteral("Crear Nueva Empresa"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Textos(nom, QStringLiteral("SELECT COD, NOM, CIF FROM NOM1009")), (QStringList{"1", "OTRA SA", ""}));
  EXPECT_EQ(Textos(Comun(), QStringLiteral("SELECT BDNOM, CODNOM FROM VZK009 WHERE NIF = 'A58818501'")),
            (QStringList{"NOM1", "1"}));
}

// "+" on an empty estimation file proposes 1; the save writes the whole
// company and its activity record, with the company type renumbered.
TEST_P(FormularioEmpresaTest, EmpresaNuevaEnEstimaciones) {
  TConexionBD* est = Estimaciones();
  Abrir();
  Mostrar();
  Teclado::Pulsar(Qt::Key_F3);
  Leer(QStringLiteral("12345678Z"));
  Escribir(v->Nombre, QStringLiteral("GARCIA LOPEZ, JUAN"));
  Escribir(v->NombreComercial, QStringLiteral("TALLERES JUAN"));
  Escribir(v->DomicilioVia, QStringLiteral("MAYOR"));
  Escribir(v->NumeroVia, QStringLiteral("7"));
  Escribir(v->PisoVia, QStringLiteral("2"));
  Escribir(v->Telefono, QStringLiteral("910000000"));
  v->TipoEmpresa->setVe(5);
  v->TipoActividad->setVe(2);
  Escribir(v->NombreActividad, QStringLiteral("ABOGADOS"));
  v->EnlaceEST().Mas->click();
  EXPECT_EQ(v->EnlaceEST().Codigo->Ve(), 1);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(
      Textos(est, QStringLiteral("SELECT COD, NIF, NOMCOM, DIR, DIRNUM, DIRPIS, TEL, COM, TIPEMP FROM EST1006")),
      (QStringList{"1", "12345678Z", "GARCIA LOPEZ, JUAN", "MAYOR", "7", "2", "910000000", "TALLERES JUAN", "1"}));
  EXPECT_EQ(Textos(est, QStringLiteral("SELECT COD, NUM, TIP, NOM FROM EST1002")),
            (QStringList{"1", "1", "2", "ABOGADOS"}));
  EXPECT_EQ(Textos(Comun(), QStringLiteral("SELECT BDEST, CODEST, DIR, TIPEMP FROM VZK009 WHERE NIF = '12345678Z'")),
            (QStringList{"EST1", "1", "MAYOR, 7 2", "5"}));
}

struct TCasoTipo {
  int Comun;
  int Estimacion;
};

// The company types of the common file as estimation numbers them.
TEST_P(FormularioEmpresaTest, TiposDeEmpresaEnEstimaciones) {
  TConexionBD* est = Estimaciones();
  Abrir();
  Mostrar();
  int codigo = 0;
  for (const TCasoTipo c :
       {TCasoTipo{1, 0}, TCasoTipo{4, 2}, TCasoTipo{5, 1}, TCasoTipo{6, 4}, TCasoTipo{7, 5}, TCasoTipo{9, 0}}) {
    ++codigo;
    Teclado::Pulsar(Qt::Key_F3);
    const char* nifs[] = {"B08000010", "B08000028", "B08000036", "B08000044", "B08000051", "B08000069"};
    Leer(QString::fromLatin1(nifs[codigo - 1]));
    Escribir(v->Nombre, QStringLiteral("EMPRESA %1").arg(codigo));
    v->TipoEmpresa->setVe(c.Comun);
    v->EnlaceEST().Mas->click();
    Teclado::Pulsar(Qt::Key_F1);
    EXPECT_EQ(Textos(est, QStringLiteral("SELECT TIPEMP FROM EST1006 WHERE COD = %1").arg(codigo)),
              QStringList{QString::number(c.Estimacion)})
        << c.Comun << " " << Mensajes().Textos().join('\n').toStdString();
  }
}

// An existing estimation company gets only what changed: the telephone;
// its activity record stays as it was.
TEST_P(FormularioEmpresaTest, EstimacionesSoloRecibeLoCambiado) {
  TConexionBD* est = Estimaciones();
  est->Ejecutar(
      QStringLiteral("INSERT INTO EST1006 (COD, NIF, NOMCOM, TEL, TIPEMP) VALUES (1, 'B12345674', 'NOMBRE "
                     "PROPIO', '900', 3)"));
  est->Ejecutar(QStringLiteral("INSERT INTO EST1002 (COD, NUM, TIP, NOM) VALUES (1, 1, 3, 'PROPIA')"));
  Abrir();
  Comun()->Ejecutar(
      QStringLiteral("INSERT INTO VZK009 (NIF, NOM, TEL, TIPACT, NOMACT, BDEST, CODEST) VALUES "
                     "('B12345674', 'PEREZ SL', '911', 1, 'COMERCIO', 'EST1', 1)"));
  Mostrar();
  Leer(QStringLiteral("B12345674"));
  EXPECT_EQ(v->EnlaceEST().Codigo->ValorSalida, QStringLiteral("NOMBRE PROPIO"));
  Escribir(v->Telefono, QStringLiteral("912345678"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Textos(est, QStringLiteral("SELECT NOMCOM, TEL, TIPEMP FROM EST1006 WHERE COD = 1")),
            (QStringList{"NOMBRE PROPIO", "912345678", "3"}));
  EXPECT_EQ(Textos(est, QStringLiteral("SELECT TIP, NOM FROM EST1002")), (QStringList{"3", "PROPIA"}));
}

// The estimation company and its activity record are written together:
// when the activity file cannot be written, the company is not left there
// without it, and the common record is not saved either.
TEST_P(FormularioEmpresaTest, EstimacionesSinActividadNoQuedaAMedias) {
  TConexionBD* est = Base(QStringLiteral("VZKEST"), QStringLiteral("EST1"), {{6, Campos41006()}}, {{"COD"}});
  Abrir();
  Mostrar();
  Teclado::Pulsar(Qt::Key_F3);
  Leer(QStringLiteral("B12345674"));
  Escribir(v->Nombre, QStringLiteral("PEREZ SL"));
  v->EnlaceEST().Mas->click();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos().size(), 1);
  EXPECT_EQ(est->Ejecutar(QStringLiteral("SELECT COD FROM EST1006")).Filas.size(), 0);
  EXPECT_EQ(Comun()->Ejecutar(QStringLiteral("SELECT NIF FROM VZK009")).Filas.size(), 0);
}

// A changed floor sends the office-management file only the address line
// composed again.
TEST_P(FormularioEmpresaTest, DespachosSoloRecibeLaDireccion) {
  TConexionBD* rec = Despachos();
  rec->Ejecutar(
      QStringLiteral("INSERT INTO REC1001 (COD, NIF, FIS, DIR, TEL) VALUES (1, 'B12345674', 'FISCAL "
                     "PROPIO', 'ANTIGUA', '900')"));
  Abrir();
  Comun()->Ejecutar(
      QStringLiteral("INSERT INTO VZK009 (NIF, NOM, TIPVIA, DOMVIA, NUMVIA, PISVIA, TEL, BDREC, CODREC) "
                     "VALUES ('B12345674', 'PEREZ SL', 'CL', 'MAYOR', '5', '2', '911', 'REC1', 1)"));
  Mostrar();
  Leer(QStringLiteral("B12345674"));
  Escribir(v->PisoVia, QStringLiteral("3"));
  EXPECT_EQ(v->CamposModificados, (QStringList{"Direccion", "PisoVia"}));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Textos(rec, QStringLiteral("SELECT FIS, DIR, TEL FROM REC1001 WHERE COD = 1")),
            (QStringList{"FISCAL PROPIO", "CL MAYOR, 5 3", "900"}));
  EXPECT_EQ(Textos(Comun(), QStringLiteral("SELECT DIR, PISVIA FROM VZK009 WHERE NIF = 'B12345674'")),
            (QStringList{"CL MAYOR, 5 3", "3"}));
}

// A tax-forms code got with "+" is kept in the common file only.
TEST_P(FormularioEmpresaTest, ImpresosSoloGuardaElCodigo) {
  TConexionBD* imp = Base(QStringLiteral("VZKIMP"), QStringLiteral("IMP1"),
                          {{1, Enteros({"COD"}) + CamposTexto({"COMPLE", "NIF"})}}, {{"COD"}});
  Abrir();
  Mostrar();
  EXPECT_EQ(v->EnlaceIMP().Panel->pos(), QPoint(282, 301));
  Teclado::Pulsar(Qt::Key_F3);
  Leer(QStringLiteral("B12345674"));
  Escribir(v->Nombre, QStringLiteral("PEREZ SL"));
  v->EnlaceIMP().Mas->click();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(Textos(Comun(), QStringLiteral("SELECT BDIMP, CODIMP FROM VZK009 WHERE NIF = 'B12345674'")),
            (QStringList{"IMP1", "1"}));
  EXPECT_EQ(imp->Ejecutar(QStringLiteral("SELECT COD FROM IMP1001")).Filas.size(), 0);
}

// A natural person's name without a comma is refused and cleared.
TEST_P(FormularioEmpresaTest, NombreDePersonaFisica) {
  Abrir();
  Mostrar();
  Leer(QStringLiteral("12345678Z"));
  Escribir(v->Nombre, QStringLiteral("JUAN GARCIA"));
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Formato de nombre incorrecto|En las personas físicas el formato es "
                                             "<Apellidos, Nombre>"});
  EXPECT_EQ(v->Nombre->Text(), QString());
  EXPECT_TRUE(v->Nombre->isAncestorOf(QApplication::focusWidget()));
  Mensajes().Limpiar();
  Leer(QStringLiteral("B12345674"));
  Escribir(v->Nombre, QStringLiteral("JUAN GARCIA SL"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

// Postcode 28600: the town stored for it in the common postcode file and
// the province of 28.
TEST_P(FormularioEmpresaTest, CodigoPostalDaPoblacionYProvincia) {
  Abrir();
  Comun()->Ejecutar(QStringLiteral("INSERT INTO VZK005 (COD, NOM, MUN) VALUES (28600, 'Navalcarnero', 0)"));
  Mostrar();
  Leer(QStringLiteral("B12345674"));
  Escribir(v->Postal, QStringLiteral("28600"));
  EXPECT_EQ(v->Poblacion->Text(), QStringLiteral("NAVALCARNERO"));
  EXPECT_EQ(v->Provincia->Text(), QStringLiteral("MADRID"));
}

// The window opens on the list page with its tab lit; a click on the dim
// tab of the data page shows that page and lights its tab instead.
TEST_P(FormularioEmpresaTest, LasPestanasCambianDePagina) {
  Abrir();
  Mostrar();
  ASSERT_EQ(v->PestanasON.size(), 2);
  ASSERT_EQ(v->PestanasOFF.size(), 2);
  EXPECT_EQ(v->Cuaderno->currentWidget(), v->PaginaRelacion);
  EXPECT_TRUE(v->PestanasON[0]->isVisible());
  EXPECT_TRUE(v->PestanasOFF[1]->isVisible());
  EXPECT_FALSE(v->PestanasON[1]->isVisible());
  QTest::mouseClick(v->PestanasOFF[1], Qt::LeftButton);
  EXPECT_EQ(v->Cuaderno->currentWidget(), v->PaginaDatos);
  EXPECT_TRUE(v->PestanasON[1]->isVisible());
  EXPECT_TRUE(v->PestanasOFF[0]->isVisible());
  EXPECT_FALSE(v->PestanasON[0]->isVisible());
  EXPECT_EQ(v->PestanasOFF[0]->mapTo(v.get(), QPoint(0, 0)), QPoint(9, 100));
  EXPECT_EQ(v->PestanasON[1]->mapTo(v.get(), QPoint(0, 0)), QPoint(151, 100));
}

INSTANTIATE_TEST_SUITE_P(Motores, FormularioEmpresaTest, ::testing::Values(mbLocal, mbFirebird),
                         [](const auto& i) { return std::string(i.param == mbLocal ? "Local" : "Firebird"); });

}  // namespace
