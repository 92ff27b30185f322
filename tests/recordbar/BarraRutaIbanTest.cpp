// The folder and bank-account fields as bound controls of the record bar,
// on every engine that runs here: typed, saved and read back; a stored
// account shown as it was stored, never questioned while it is read; the
// required fields checked kind by kind; a folder chosen in the folder
// window and saved.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/Aplicacion.h"
#include "controls/EditVZK.h"
#include "controls/FormularioRuta.h"
#include "support/EmpresaPantalla.h"
#include "support/MensajesGuionados.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "PantallaBancos.h"

namespace {

// Names each instance after the engine it runs on, so a failing test shows whether the embedded or
// the server engine broke.
std::string Motor(const ::testing::TestParamInfo<TMotorBD>& i) { return NombreMotorPantalla(i.param); }

// Each test gets its own company and its own screen. File 402 starts with codes 1 and 2, so the
// record a test types is code 3. The tests work through the keyboard and then compare the stored
// row, read past the screen by Fila, with what the controls show.
class BarraRutaIban : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    e = std::make_unique<TEmpresaPantalla>(GetParam());
    TPantallaBancos::CrearFichero(*e);
    // The banks' system table, with the bank of entity 2100.
    e->App().DiscoPrograma = e->Raiz();
    e->App().RutaRaiz.clear();
    ASSERT_TRUE(QDir(e->Raiz()).mkpath(QStringLiteral("VZKUTIL/FICHEROS")));
    QFile bancos(QDir(e->Raiz()).filePath(QStringLiteral("VZKUTIL/FICHEROS/FICN010.TXT")));
    ASSERT_TRUE(bancos.open(QIODevice::WriteOnly));
    bancos.write("2100,CaixaBank\r\n");
    bancos.close();
    // Record 1 holds a bare 20-digit account code, record 2 a whole IBAN and no RUT, which leaves
    // that column null. The check digits of record 2 are 92, while the same account is valid with
    // 91, so reading it shows whether a stored value is questioned.
    e->Insertar(402, {{"COD", 1}, {"NOM", "A"}, {"CCC", "21000418450200051332"}, {"RUT", "/srv/A"}});
    e->Insertar(402, {{"COD", 2}, {"NOM", "B"}, {"CCC", "ES9221000418450200051332"}});
    p = std::make_unique<TPantallaBancos>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    // The screen proposes the highest stored code plus one, here 2 + 1 = 3. The tests look for the
    // new record with Fila(3), so another number here would make them meaningless.
    ASSERT_EQ(p->Codigo->Text(), QStringLiteral("3"));
  }
  // The screen goes first because it works on the company's file. File 913 is closed through the
  // application, so that must come before e is destroyed.
  void TearDown() override {
    p.reset();
    e->App().CerrarFichero(913);
    e.reset();
  }
  // Goes through the rows in code order and returns an empty map when the code is missing, which a
  // test can use as proof that nothing was saved.
  QVariantMap Fila(int Codigo) {
    for (const QVariantMap& f : e->Filas(402, QStringLiteral("COD")))
      if (f.value("COD").toInt() == Codigo) return f;
    return {};
  }
  static QString Texto(const QVariant& v) { return v.toString().trimmed(); }
  // Typing the code is not enough: the record is read when the focus leaves the code field.
  void Leer(int Codigo) {
    p->Codigo->Foco();
    Teclado::Teclear(QString::number(Codigo));
    Teclado::Salir();
  }
  // Qt's line edit selects its content when it gets the focus by Tab, so the typed text replaces
  // what was there instead of being added to it.
  static void Escribir(QWidget* Campo, const QString& Texto) {
    Campo->setFocus(Qt::TabFocusReason);
    Teclado::Teclear(Texto);
  }
  std::unique_ptr<TEmpresaPantalla> e;
  std::unique_ptr<TPantallaBancos> p;
};

TEST_P(BarraRutaIban, GrabaLoTecleadoYLoLeeDeNuevo) {
  Escribir(p->Iban->Edicion, QStringLiteral("ES9121000418450200051332"));
  Escribir(p->Nombre->Edicion, QStringLiteral("ALFA"));
  // The doubled and the final slash are typed on purpose of the check below: the folder is stored
  // as /srv/Remesas/2015.
  Escribir(p->Ruta->Edicion, QStringLiteral("/srv/Remesas//2015/"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  const QVariantMap f = Fila(3);
  EXPECT_EQ(Texto(f.value("CCC")), QStringLiteral("ES9121000418450200051332"));
  EXPECT_EQ(Texto(f.value("RUT")), QStringLiteral("/srv/Remesas/2015"));
  // The screen was cleared for the next record.
  EXPECT_EQ(p->Iban->Text(), QString());
  EXPECT_EQ(p->Iban->Salida->text(), QString());
  EXPECT_EQ(p->Ruta->Text(), QString());

  Leer(3);
  // The groups of four exist on screen alone; the column holds the same 24 characters without
  // spaces.
  EXPECT_EQ(p->Iban->Edicion->text(), QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  // The bank is found by the four digits after the check digits, 2100, in the table written by
  // SetUp.
  EXPECT_EQ(p->Iban->Salida->text(), QStringLiteral("CaixaBank"));
  EXPECT_EQ(p->Ruta->Text(), QStringLiteral("/srv/Remesas/2015"));
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
}

TEST_P(BarraRutaIban, LoGuardadoSeMuestraSinPreguntarYSeGrabaIgual) {
  Leer(1);
  // An account code is shown as its IBAN and kept as it was stored.
  EXPECT_EQ(p->Iban->Edicion->text(), QStringLiteral("ES91 2100 0418 4502 0005 1332"));
  EXPECT_EQ(p->Iban->Valor().toString(), QStringLiteral("21000418450200051332"));
  EXPECT_EQ(p->Ruta->Text(), QStringLiteral("/srv/A"));
  // Record 1 left a folder on screen, so reading record 2 must clear it and not just skip the null
  // column.
  Leer(2);
  EXPECT_EQ(p->Iban->Edicion->text(), QStringLiteral("ES92 2100 0418 4502 0005 1332"));
  EXPECT_EQ(p->Ruta->Text(), QString()) << "a null column empties the field";
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  Escribir(p->Nombre->Edicion, QStringLiteral("X"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  // The name alone was changed, and the account goes back with its 92, neither corrected nor
  // refused.
  EXPECT_EQ(Texto(Fila(2).value("CCC")), QStringLiteral("ES9221000418450200051332"));
  EXPECT_EQ(Texto(Fila(2).value("NOM")), QStringLiteral("X"));
}

TEST_P(BarraRutaIban, LosObligatoriosSeMiranPorClases) {
  // The account comes first on the screen, but typed fields are checked
  // before accounts.
  p->Nombre->Foco();
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList{"Faltan datos para grabar registro|"});
  EXPECT_EQ(Teclado::Foco(), p->Nombre->Edicion);
  Teclado::Teclear(QStringLiteral("ALFA"));
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), (QStringList{"Faltan datos para grabar registro|", "Faltan datos para grabar registro|"}));
  // The message is the same as before, so the focus is what tells which field was missing. With
  // the name filled, the check reaches the account.
  EXPECT_EQ(Teclado::Foco(), p->Iban->Edicion);
  EXPECT_TRUE(Fila(3).isEmpty());
}

TEST_P(BarraRutaIban, LaCarpetaElegidaEnLaVentanaSeGraba) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString destino = QDir(carpeta.path()).filePath(QStringLiteral("Remesas"));
  ASSERT_TRUE(QDir().mkpath(destino));
  Escribir(p->Iban->Edicion, QStringLiteral("DK5000400440116243"));
  Escribir(p->Nombre->Edicion, QStringLiteral("ALFA"));
  p->Ruta->Foco();
  // The handler must be in place before the button is clicked, because the folder window is modal
  // and the code after the click waits for it.
  AlMostrarseModal([destino](QWidget* v) {
    auto* ventana = qobject_cast<TVentanaRuta*>(v);
    ASSERT_NE(ventana, nullptr);
    ASSERT_TRUE(ventana->SituarEn(destino));
    ventana->BotonSi2->click();
  });
  p->Ruta->Boton->click();
  // F1 goes to the active window, so the screen has to be active again after the folder window
  // closes.
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
  EXPECT_EQ(p->Ruta->Text(), destino);
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(Texto(Fila(3).value("RUT")), destino);
  EXPECT_EQ(Texto(Fila(3).value("CCC")), QStringLiteral("DK5000400440116243"));
}

TEST_P(BarraRutaIban, ElBarridoDeLaBarraDejaEnBlancoYSoloAvisaDeLoQueCambia) {
  QStringList avisos;
  p->Ruta->OnTexto = [&](QObject*) { avisos << QStringLiteral("Ruta"); };
  p->Iban->OnTexto = [&](QObject*) { avisos << QStringLiteral("Iban"); };
  // Empty fields stay as they are.
  p->Barra1->Inicializar(false, false);
  EXPECT_TRUE(avisos.isEmpty());
  Leer(1);
  // Drops the notices of the read, so the list holds just those of the sweep that follows.
  avisos.clear();
  p->Barra1->Inicializar(false, false);
  EXPECT_EQ(avisos, (QStringList{"Ruta", "Iban"}));
  EXPECT_EQ(p->Ruta->Text(), QString());
  EXPECT_EQ(p->Iban->Text(), QString());
  EXPECT_EQ(p->Iban->Edicion->text(), QString());
  EXPECT_EQ(p->Iban->Salida->text(), QString());
}

INSTANTIATE_TEST_SUITE_P(Motores, BarraRutaIban, ::testing::Values(mbLocal, mbFirebird), Motor);

}  // namespace
