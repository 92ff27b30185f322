// The company screen's dialogs, offscreen and by keyboard: the deposit data
// and the users go through the company screen into the company's records
// and registry line, and the login follows the users; the deposit data
// opened by the filing screens writes the open company's parameters; the
// templates of the notes; the partner's other data by company type and
// its deduction rules.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "admin/P91.h"
#include "admin/P91B.h"
#include "admin/P91D.h"
#include "admin/P91Seguridad.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Memoria.h"
#include "data/LocalizarRegistros.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/FormularioConsulta.h"
#include "recordbar/Barra.h"
#include "support/AplicacionInstalada.h"
#include "support/DialogosGuionados.h"
#include "support/EjecutorGuionado.h"
#include "support/EmpresaPantalla.h"
#include "support/EscrituraRechazada.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/VentanaGuionada.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

class F91DialogosTest : public ::testing::Test, public TAplicacionInstalada {
 protected:
  void SetUp() override {
    raiz.CopiarInstalacion();
    // The family's common database, where the users are.
    QDir().mkpath(raiz.Ruta(QStringLiteral("VZKVZK/DATOS/VZK")));
    ASSERT_NO_FATAL_FAILURE(AbrirAplicacion());
  }
  void TearDown() override {
    CerrarAplicacion();
  }
  TConexionBD* Demo() { return ConexionLocal(raiz.Ruta(QStringLiteral("DUVURO/DATOS/DEMO"))); }
  QVariantList Fila(const QString& Sql) { return Demo()->Ejecutar(Sql).Filas.value(0); }
  QString Linea(const QString& Codigo) {
    for (const QString& l : raiz.Leer(QStringLiteral("DUVURO/DUVURO.VZK")))
      if (l.startsWith(QStringLiteral("BD") + Codigo + '=')) return l.mid(Codigo.size() + 3);
    return QStringLiteral("(ninguna)");
  }
};

// What is typed in the deposit dialog reaches records 40, 13 and 14 when
// the company screen saves, and comes back into the dialog when it opens
// again.
TEST_F(F91DialogosTest, LosDatosDelDepositoPasanPorLaPantallaDeEmpresas) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  ASSERT_EQ(p->Codigo->Text(), QStringLiteral("DEMO"));
  bool abierta = false;
  AlMostrarseModal([&](QWidget* w) {
    auto* d = dynamic_cast<TF91B*>(w);
    abierta = d != nullptr;
    if (!d) return;
    EXPECT_TRUE(d->GrupoPlantillas->isVisibleTo(d));
    d->RegistroMercantil->Foco();
    Teclado::Teclear(QStringLiteral("28"));
    Teclado::Salir();
    d->Tomo->Foco();
    Teclado::Teclear(QStringLiteral("1234"));
    Teclado::Salir();
    d->Folio->Foco();
    Teclado::Teclear(QStringLiteral("56"));
    Teclado::Salir();
    d->Hoja->Foco();
    Teclado::Teclear(QStringLiteral("m-1"));
    Teclado::Salir();
    d->ObjetoSocial->setFocus();
    Teclado::Teclear(QStringLiteral("Comercio al por menor"));
    d->Memoria->Foco();
    Teclado::Teclear(QStringLiteral("mipla"));
    // Escape closes: the field left runs its exit, the values go back.
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonCuentasSIClick();
  ASSERT_TRUE(abierta);
  EXPECT_EQ(p->Tomo->Text(), QStringLiteral("1234"));
  EXPECT_EQ(p->Memoria->Text(), QStringLiteral("MIPLA"));
  ASSERT_TRUE(MostrarActiva(p));
  p->Telefono->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QVariantList r40 = Fila(QStringLiteral("SELECT EMP1, EMP2, EMP3, SOPIV1 FROM DEMO012 WHERE COD = 40"));
  ASSERT_EQ(r40.size(), 4);
  EXPECT_EQ(r40[0].toInt(), 28);
  EXPECT_EQ(r40[1].toInt(), 1234);
  EXPECT_EQ(r40[2].toInt(), 56);
  EXPECT_EQ(r40[3].toString().trimmed(), QStringLiteral("M-1"));
  EXPECT_EQ(Fila(QStringLiteral("SELECT SOPIV4 FROM DEMO012 WHERE COD = 14")).value(0).toString().trimmed(),
            QStringLiteral("MIPLA"));
  EXPECT_TRUE(Fila(QStringLiteral("SELECT OBJSOC FROM DEMO012 WHERE COD = 1")).value(0).toString().contains(
      QStringLiteral("Comercio al por menor")));

  // Read again from the database, the dialog shows what was saved.
  ASSERT_TRUE(MostrarActiva(p));
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("DEMO"));
  Teclado::Salir();
  QString folio, hoja, objeto;
  AlMostrarseModal([&](QWidget* w) {
    if (auto* d = dynamic_cast<TF91B*>(w)) {
      folio = d->Folio->Text();
      hoja = d->Hoja->Text();
      objeto = d->ObjetoSocial->toPlainText();
      d->Close();
    }
  });
  p->BotonCuentasSIClick();
  EXPECT_EQ(folio, QStringLiteral("56"));
  EXPECT_EQ(hoja, QStringLiteral("M-1"));
  EXPECT_EQ(objeto, QStringLiteral("Comercio al por menor"));
  p->close();
}

// Opened by a filing screen: only the registry and administration groups,
// 183 high, loaded from the open company's parameters; closing writes
// records 40 and 13 and reloads the parameters.
TEST_F(F91DialogosTest, DesdeLaPresentacionEscribeLosParametros) {
  Demo()->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD, EMP1, EMP2, EMP3, SOPIV1) VALUES (40, 8, 10, 20, 'B-7')"));
  LeerParametrosEmpresa();
  TF91B d;
  int alto = 0;
  bool plantillas = true, objeto = true;
  QString tomo, hoja;
  AlMostrarseModal([&](QWidget*) {
    alto = d.height();
    plantillas = d.GrupoPlantillas->isVisibleTo(&d);
    objeto = d.GrupoObjeto->isVisibleTo(&d);
    tomo = d.Tomo->Text();
    hoja = d.Hoja->Text();
    d.Tomo->Foco();
    Teclado::Pulsar(Qt::Key_End);
    Teclado::Teclear(QStringLiteral("5"));
    d.FormaAdministracion->setVe(1);
    d.Tomo->Foco();
    Teclado::Pulsar(Qt::Key_Escape);
  });
  d.Ejecutar();
  // 164 for the registry group and the foot of accept and cancel buttons.
  EXPECT_EQ(alto, 196);
  EXPECT_FALSE(plantillas);
  EXPECT_FALSE(objeto);
  EXPECT_EQ(tomo, QStringLiteral("10"));
  EXPECT_EQ(hoja, QStringLiteral("B-7"));
  const QVariantList r40 = Fila(QStringLiteral("SELECT EMP1, EMP2, EMP3, SOPIV1 FROM DEMO012 WHERE COD = 40"));
  ASSERT_EQ(r40.size(), 4);
  EXPECT_EQ(r40[0].toInt(), 8);
  EXPECT_EQ(r40[1].toInt(), 105);
  EXPECT_EQ(r40[2].toInt(), 20);
  EXPECT_EQ(r40[3].toString().trimmed(), QStringLiteral("B-7"));
  EXPECT_EQ(Fila(QStringLiteral("SELECT DIG FROM DEMO012 WHERE COD = 13")).value(0).toInt(), 1);
  EXPECT_EQ(ParametrosActual().Tomo, 105);
  EXPECT_EQ(ParametrosActual().FormaAdministracion, 1);
}

// Opened by a filing screen: F12 lists the companies registers shipped
// with the program; the register typed is looked up, F1 (the accept
// button) writes it and the company's parameters name the register;
// "Cancelar" leaves what was saved.
TEST_F(F91DialogosTest, ElRegistroSeEligeYSeAceptaOCancela) {
  QStringList ofrecidos;
  QString nombre;
  TF91B d;
  AlMostrarseModal([&](QWidget*) {
    ASSERT_TRUE(d.BotonAceptar->isVisibleTo(&d));
    ASSERT_TRUE(d.BotonCancelar->isVisibleTo(&d));
    d.RegistroMercantil->Foco();
    AlMostrarseModal([&](QWidget* w) {
      auto* lista = qobject_cast<TVentanaConsulta*>(w);
      ASSERT_NE(lista, nullptr);
      TDataSet* filas = lista->Barra1->QueryComun;
      for (filas->First(); !filas->Eof(); filas->Next())
        ofrecidos << filas->FieldByName(QStringLiteral("COD"))->AsString().trimmed();
      Teclado::Pulsar(Qt::Key_Escape);
    });
    Teclado::Pulsar(Qt::Key_F12);
    d.RegistroMercantil->Foco();
    Teclado::Teclear(QStringLiteral("46"));
    Teclado::Salir();
    nombre = d.RegistroMercantil->ValorSalida;
    d.Tomo->Foco();
    Teclado::Teclear(QStringLiteral("7"));
    Teclado::Pulsar(Qt::Key_F1);
  });
  d.Ejecutar();
  EXPECT_EQ(ofrecidos.size(), 52);
  EXPECT_TRUE(ofrecidos.contains(QStringLiteral("46")));
  EXPECT_EQ(nombre, QStringLiteral("Valencia/València"));
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(Fila(QStringLiteral("SELECT EMP1, EMP2 FROM DEMO012 WHERE COD = 40")), (QVariantList{46, 7}));
  EXPECT_EQ(ParametrosActual().MercantilReal, 46);
  EXPECT_EQ(ParametrosActual().RegistroMercantil, QStringLiteral("00046"));
  EXPECT_EQ(ParametrosActual().NombreRegistro, QStringLiteral("Valencia/València"));

  TF91B c;
  AlMostrarseModal([&](QWidget*) {
    c.Tomo->Foco();
    Teclado::Teclear(QStringLiteral("99"));
    c.BotonCancelar->click();
  });
  c.Ejecutar();
  EXPECT_EQ(Fila(QStringLiteral("SELECT EMP2 FROM DEMO012 WHERE COD = 40")).value(0).toInt(), 7);
  EXPECT_EQ(ParametrosActual().Tomo, 7);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

// A record of the registry's data or the form of administration that the
// engine refuses to add or to change: the warning names file 12 and gives
// the engine's own reason on its second line.
TEST_F(F91DialogosTest, UnRegistroRechazadoDiceElMotivoDelMotor) {
  struct TCaso {
    const char* accion;
    int registro;
  } casos[] = {{"INSERT", 40}, {"UPDATE", 40}, {"UPDATE", 13}};
  bool excepcion = false;
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.accion) + " " + std::to_string(c.registro));
    Demo()->Ejecutar(QStringLiteral("DELETE FROM DEMO012 WHERE COD IN (13, 40)"));
    if (QLatin1String(c.accion) == QLatin1String("UPDATE"))
      Demo()->Ejecutar(QStringLiteral("INSERT INTO DEMO012 (COD) VALUES (%1)").arg(c.registro));
    const QString nombre = QString::number(c.registro);
    RechazarEscrituraTabla(Demo(), QStringLiteral("DEMO012"), nombre, c.accion,
                           QStringLiteral("NEW.COD = %1").arg(c.registro), excepcion);
    Mensajes().Limpiar();
    TF91B d;
    AlMostrarseModal([&](QWidget*) {
      d.Tomo->Foco();
      Teclado::Teclear(QStringLiteral("7"));
      Teclado::Pulsar(Qt::Key_F1);
    });
    d.Ejecutar();
    ASSERT_EQ(Mensajes().mostrados.size(), 1) << Mensajes().Textos().join('\n').toStdString();
    ComprobarRechazoConMotivo(Mensajes().mostrados[0].linea1, 12, true);
    Demo()->Ejecutar(QStringLiteral("DROP TRIGGER FALLO%1%2").arg(nombre, QLatin1String(c.accion)));
  }
}

// The notes template: a new name, confirmed, is a copy of the SME default
// in the data folder; it opens in the configured editor, or without one
// the word processor is said to be needed. Declined, the name is emptied.
TEST_F(F91DialogosTest, PlantillaNuevaDeLaMemoria) {
  raiz.Escribir(QStringLiteral("ZIDUDU/CUENTAS/2010/PYME/MEMORIAP.DOC"), {QStringLiteral("MEMORIA PYME")});
  raiz.Escribir(QStringLiteral("ZIDUDU/CUENTAS/2010/ABREVIADO/MEMORIAA.DOC"), {QStringLiteral("MEMORIA ABREVIADA")});
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  TEjecutorGuionado ejecutor;
  const auto pulsar = [&](const QString& Nombre, const QList<bool>& Respuestas) {
    for (bool r : Respuestas) Mensajes().Responder(r);
    QString queda;
    AlMostrarseModal([&](QWidget* w) {
      auto* d = dynamic_cast<TF91B*>(w);
      if (!d) return;
      d->Memoria->Foco();
      Teclado::Teclear(Nombre);
      Teclado::Salir();
      d->BotonMemoria->click();
      queda = d->Memoria->Text();
      d->Close();
    });
    p->BotonCuentasSIClick();
    return queda;
  };

  // No editor configured.
  EXPECT_EQ(pulsar(QStringLiteral("MIPLANTI"), {true}), QStringLiteral("MIPLANTI"));
  EXPECT_EQ(Mensajes().Textos(),
            (QStringList{"La plantilla no existe|Confirme si desea crear una nueva plantilla con el nombre indicado",
                         "Para realizar este proceso es necesario el procesador de textos WORD|"}));
  const QString copia = raiz.Ruta(QStringLiteral("DUVURO/DATOS/MIPLANTI.DOC"));
  ASSERT_TRUE(QFileInfo::exists(copia));
  EXPECT_EQ(raiz.Leer(QStringLiteral("DUVURO/DATOS/MIPLANTI.DOC")), QStringList{"MEMORIA PYME"});
  EXPECT_TRUE(ejecutor.llamadas.isEmpty());

  // With an editor: the template that now exists opens without a question.
  raiz.Escribir(QStringLiteral("SERVICIOS.VZK"), {QStringLiteral("EDITORDOCUMENTOS=editor --abrir {fichero}")});
  Mensajes().Limpiar();
  p->Memoria->setText(QString());
  EXPECT_EQ(pulsar(QStringLiteral("MIPLANTI"), {}), QStringLiteral("MIPLANTI"));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  ASSERT_EQ(ejecutor.llamadas.size(), 1);
  EXPECT_EQ(ejecutor.llamadas[0].Programa, QStringLiteral("editor"));
  EXPECT_EQ(ejecutor.llamadas[0].Argumentos,
            (QStringList{QStringLiteral("--abrir"), QFileInfo(copia).absoluteFilePath()}));

  // Declined: the name is emptied and nothing opens.
  Mensajes().Limpiar();
  p->Memoria->setText(QString());
  EXPECT_EQ(pulsar(QStringLiteral("OTRA"), {false}), QString());
  EXPECT_FALSE(QFileInfo::exists(raiz.Ruta(QStringLiteral("DUVURO/DATOS/OTRA.DOC"))));
  EXPECT_EQ(ejecutor.llamadas.size(), 1);

  // The default one: asked first, then shown as it is.
  Mensajes().Limpiar();
  p->Memoria->setText(QString());
  EXPECT_EQ(pulsar(QString(), {true}), QString());
  EXPECT_EQ(Mensajes().Textos(),
            QStringList{"La plantilla por defecto no se puede modificar|Confirme si desea visualizarla"});
  ASSERT_EQ(ejecutor.llamadas.size(), 2);
  EXPECT_EQ(QFileInfo(ejecutor.llamadas[1].Argumentos.value(1)).fileName(), QStringLiteral("MEMORIAP.DOC"));
  p->close();
}

// A name read from the record that is not letters and digits never
// becomes a path: it counts as missing and nothing is copied.
TEST_F(F91DialogosTest, UnNombreDePlantillaQueNoEsUnNombreNoSeUsa) {
  EXPECT_EQ(PlantillaPropia(QStringLiteral("mipla")), QStringLiteral("DUVURO/DATOS/MIPLA.DOC"));
  for (const char* n : {"../X", "A.B", "A/B", "", "NUEVENUEV"}) EXPECT_EQ(PlantillaPropia(QLatin1String(n)), QString()) << n;
  EXPECT_EQ(PlantillaDefecto(false, 2), QStringLiteral("ZIDUDU/CUENTAS/2010/ABREVIADO/CERTIFAB.DOC"));
  EXPECT_EQ(PlantillaDefecto(false, 1), QStringLiteral("ZIDUDU/CUENTAS/2010/PYME/CERTIFPB.DOC"));
}

// The users ticked in the security dialog become the registry's list of
// the company; a user not in it no longer sees the company at login.
TEST_F(F91DialogosTest, LosUsuariosDelDialogoDecidenElAcceso) {
  auto* p = new TF91;
  ASSERT_TRUE(MostrarActiva(p));
  AlMostrarseModal([&](QWidget* w) {
    auto* d = dynamic_cast<TF91Seguridad*>(w);
    if (!d) return;
    d->Usuario[1]->Foco();
    Teclado::Teclear(QStringLiteral("3"));
    Teclado::Salir();
    // Escape while the look-up is still being typed: its exit runs first.
    d->Usuario[30]->Foco();
    Teclado::Teclear(QStringLiteral("12"));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  p->BotonUsuariosSIClick();
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(p->Usuario[1]->Valor().toInt(), 3);
  EXPECT_EQ(p->Usuario[30]->Valor().toInt(), 12);
  ASSERT_TRUE(MostrarActiva(p));
  p->Telefono->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Linea(QStringLiteral("DEMO")).split(QChar(0x00FF)).value(8), QStringLiteral("3_12"));

  // Read again and reopened, the dialog shows them; user 3 is taken out.
  p->Codigo->Foco();
  Teclado::Teclear(QStringLiteral("DEMO"));
  Teclado::Salir();
  AlMostrarseModal([&](QWidget* w) {
    auto* d = dynamic_cast<TF91Seguridad*>(w);
    if (!d) return;
    EXPECT_EQ(d->Usuario[30]->Text(), QStringLiteral("12"));
    EXPECT_EQ(d->Usuario[2]->Text(), QString());
    d->Usuario[1]->Foco();
    Teclado::Pulsar(Qt::Key_End);
    Teclado::Pulsar(Qt::Key_Backspace);
    Teclado::Salir();
    d->Close();
  });
  p->BotonUsuariosSIClick();
  ASSERT_TRUE(MostrarActiva(p));
  p->Telefono->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Linea(QStringLiteral("DEMO")).split(QChar(0x00FF)).value(8), QStringLiteral("12"));
  p->close();

  const int usuario = a->NumeroUsuario;
  a->NumeroUsuario = 3;
  EXPECT_EQ(a->LeerBasesdeDatos(), 0);
  a->NumeroUsuario = 12;
  EXPECT_EQ(a->LeerBasesdeDatos(), 1);
  a->NumeroUsuario = usuario;
}

// ---- Other data of a partner, over a screen of the partners' fields ----

// The owner's controls the other-data form mirrors, as the partners page
// holds them.
class TPantallaSocios : public TFormulario {
 public:
  TPantallaSocios() {
    TipoEmpresa = new TEntrada(this, this,
                               {.Name = QStringLiteral("TipoEmpresa"), .TipoEntrada = TeOpciones, .Tipo = Entero,
                                .Items = {"1", "2", "3", "4", "5", "6"}});
    Administrador = new TEntrada(this, this, {.Name = QStringLiteral("Administrador"), .TipoEntrada = TeCheck});
    Representante = new TEntrada(this, this, {.Name = QStringLiteral("Representante"), .TipoEntrada = TeCheck});
    for (const QString& n : TF91D::Campos()) {
      const bool marca = !n.startsWith(QLatin1String("Importe")) && !n.contains(QLatin1String("Poder")) &&
                         !n.contains(QLatin1String("Cese")) && !n.startsWith(QLatin1String("Vencimiento")) &&
                         n != QLatin1String("Notaria");
      const bool importe = n.startsWith(QLatin1String("Importe"));
      Campos[n] = new TEntrada(this, this,
                               {.Name = n, .TipoEntrada = marca ? TeCheck : TeEdit,
                                .Tipo = importe ? Importe : (marca || n == QLatin1String("Notaria") ? Texto : Fecha),
                                .LongitudEdit = 30});
    }
    Loaded();
  }
  TEntrada* TipoEmpresa = nullptr;
  TEntrada* Administrador = nullptr;
  TEntrada* Representante = nullptr;
  QMap<QString, TEntrada*> Campos;
};

struct TCasoTipo {
  int Tipo;
  bool IRPF;
  bool UTE;
  int Alto;
};

class F91DTipoTest : public ::testing::TestWithParam<TCasoTipo> {};

TEST_P(F91DTipoTest, LosGruposSegunElTipoDeEmpresa) {
  const TCasoTipo& c = GetParam();
  Mensajes().Limpiar();
  TEmpresaPantalla e(mbLocal);
  TPantallaSocios s;
  s.TipoEmpresa->setVe(c.Tipo);
  s.Administrador->setText(QStringLiteral("*"));
  TF91D d(&s);
  bool irpf = !c.IRPF, ute = !c.UTE, administrador = false, representante = true;
  int alto = 0, notaria = 0;
  AlMostrarseModal([&](QWidget*) {
    irpf = d.PanelIRPF->isVisibleTo(&d);
    ute = d.PanelUTE->isVisibleTo(&d);
    alto = d.height();
    administrador = d.PanelAdministrador->isEnabled();
    representante = d.PanelRepresentante->isEnabled();
    notaria = d.Notaria->EdicionWidth();
    d.Close();
  });
  d.Ejecutar();
  EXPECT_EQ(irpf, c.IRPF);
  EXPECT_EQ(ute, c.UTE);
  if (!c.IRPF) {
    EXPECT_EQ(alto, c.Alto);
  }
  EXPECT_TRUE(administrador);
  EXPECT_FALSE(representante);
  EXPECT_EQ(notaria, c.UTE ? 130 : 306);
}

INSTANTIATE_TEST_SUITE_P(Tipos, F91DTipoTest,
                         ::testing::Values(TCasoTipo{1, false, false, 169}, TCasoTipo{4, true, false, 0},
                                           TCasoTipo{5, true, false, 0}, TCasoTipo{6, false, true, 169}),
                         [](const auto& i) { return "Tipo" + std::to_string(i.param.Tipo); });

// The planned base: accepted up to 12000, refused above with the
// deduction unticked; without the deduction ticked it is refused at once.
// What the form ends with goes back to the partner, and the partners are
// saved.
TEST(F91DTest, LaBaseDeLaDeduccionYLaVueltaALaPantalla) {
  Mensajes().Limpiar();
  TEmpresaPantalla e(mbLocal);
  TPantallaSocios s;
  s.TipoEmpresa->setVe(4);
  s.Campos[QStringLiteral("Notaria")]->setText(QStringLiteral("NOTARIA UNO"));
  TF91D d(&s);
  int guardados = 0;
  d.GrabarSocios = [&] { ++guardados; };
  QStringList mensajes;
  QString notaria;
  AlMostrarseModal([&](QWidget*) {
    notaria = d.Notaria->Text();
    d.Importe400->Foco();
    Teclado::Teclear(QStringLiteral("100"));
    Teclado::Salir();
    mensajes << Mensajes().Textos().join(';') + QStringLiteral(" -> ") + d.Importe400->Text();
    Mensajes().Limpiar();
    d.Aplicar400->setText(QStringLiteral("*"));
    d.Importe400->Foco();
    Teclado::Teclear(QStringLiteral("12000"));
    Teclado::Salir();
    mensajes << Mensajes().Textos().join(';') + QStringLiteral(" -> ") + d.Importe400->Text();
    d.Importe400->Foco();
    Teclado::Pulsar(Qt::Key_End);
    Teclado::Teclear(QStringLiteral(",01"));
    Teclado::Salir();
    mensajes << Mensajes().Textos().join(';') + QStringLiteral(" -> ") + d.Importe400->Text() + QStringLiteral(" ") +
                    d.Aplicar400->Text();
    Mensajes().Limpiar();
    d.ImporteEmpleo->Foco();
    Teclado::Teclear(QStringLiteral("50"));
    Teclado::Salir();
    mensajes << Mensajes().Textos().join(';');
    d.DeduccionVivienda->setText(QStringLiteral("*"));
    Teclado::Pulsar(Qt::Key_Escape);
  });
  d.Ejecutar();
  EXPECT_EQ(notaria, QStringLiteral("NOTARIA UNO"));
  ASSERT_EQ(mensajes.size(), 4);
  EXPECT_TRUE(mensajes[0].startsWith(QStringLiteral("Debe indicar primero que desea aplicar esa deducción|")))
      << mensajes[0].toStdString();
  EXPECT_EQ(s.Campos[QStringLiteral("Importe400")]->Valor().toDouble(), 0.0);
  EXPECT_TRUE(mensajes[1].startsWith(QStringLiteral(" -> 12.000"))) << mensajes[1].toStdString();
  EXPECT_TRUE(mensajes[2].startsWith(
      QStringLiteral("La base imponible máxima para aplicar la deducción es de 12.000 € anuales|")))
      << mensajes[2].toStdString();
  EXPECT_FALSE(mensajes[2].endsWith(QStringLiteral("*"))) << mensajes[2].toStdString();
  EXPECT_EQ(mensajes[3], QStringLiteral("Debe indicar primero que desea aplicar esa deducción|"));
  EXPECT_EQ(s.Campos[QStringLiteral("DeduccionVivienda")]->Text(), QStringLiteral("*"));
  EXPECT_EQ(s.Campos[QStringLiteral("Aplicar400")]->Text(), QString());
  EXPECT_EQ(guardados, 1);
}

}  // namespace
