// Page 5 of screen 152, the customer or supplier data of a subaccount,
// worked with the keyboard on both engines: the titles and fields of a
// customer or a supplier, the property panels of a supplier with a
// property-letting withholding type, the invoice kind that forces the
// agricultural regime, the question on a tax id another subaccount holds,
// the town of a postcode and the card in a spreadsheet.

#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "EmpresaPlan.h"
#include "app/DatosPrincipal.h"
#include "support/ComunPrueba.h"
#include "ledger/chart/P152.h"
#include "platform/xlsx/LectorXlsx.h"
#include "support/widgets/Teclado.h"

namespace {

// The focus may sit on an inner widget, such as the edit box or list of a field, so a descendant
// of Campo counts as well as Campo itself. With nothing focused the answer is false.
bool TieneFoco(QWidget* Campo) {
  QWidget* f = Teclado::Foco();
  return f && (f == Campo || Campo->isAncestorOf(f));
}

// Each test runs once per engine given as parameter. SetUp prepares only the data; a test adds its
// own rows or paths and then calls Abrir, so the screen is built over finished data.
class P152TerceroTest : public ::testing::TestWithParam<TMotorBD> {
 protected:
  void SetUp() override {
    plan = std::make_unique<EmpresaPlan>(GetParam());
    plan->CrearTiposImpuesto();
    // The panels depend on TIPRET, not on the code: type 5 has TIPRET 2 and shows them, type 4 has
    // TIPRET 1 and hides them. The supplier below starts with TRET 5.
    plan->e->Insertar(428, {{"TIP", 2}, {"COD", 5}, {"NOM", "ARRENDAMIENTOS"}, {"TIPRET", 2}});
    plan->e->Insertar(428, {{"TIP", 2}, {"COD", 4}, {"NOM", "AGRICULTURA"}, {"TIPRET", 1}});
    plan->e->Insertar(415, {{"COD", "400000001"}, {"NOM", "PROVEEDOR SA"}, {"TIP", 2}, {"TRET", 5},
                            {"POS", 8001}, {"TEXOBS", QString(250, QLatin1Char('x'))}});
    for (int i = 1; i <= 12; ++i) plan->e->App().Opciones[29][i] = QStringLiteral("Clase %1").arg(i);
  }
  void TearDown() override {
    // The screen goes before the company it works on. DatosPrincipal() is shared by the whole
    // process, so it is reset to keep one test's values out of the next.
    p.reset();
    plan.reset();
    DatosPrincipal().Reiniciar();
  }
  void Abrir() {
    p = std::make_unique<TF152>();
    ASSERT_TRUE(MostrarActiva(p.get()));
    // Messages shown while opening are dropped, so the tests count only those their own actions
    // cause.
    Mensajes().Limpiar();
  }
  // Leaving the field is what makes the screen read the code. The page is selected first because
  // the field cannot take the focus while its page is hidden.
  void Leer(const QString& Codigo) {
    p->Cuaderno->setCurrentIndex(TF152::kSubcuentas);
    p->CodigoSubcuenta->Foco();
    Teclado::Teclear(Codigo);
    Teclado::Salir();
  }
  // The option Numero of a list field picked by the user, who then leaves it.
  void Elegir(TEntrada* Campo, int Numero) {
    Campo->Foco();
    // Qt sends activated only for a choice made by the user, so setting the index from code would
    // not reach the screen's handler. The signal alone does not move the list's current index.
    emit Campo->ComboBox->activated(Numero);
  }
  // isVisible() also requires every parent to be shown, so panels on a tab page that is not
  // current count as hidden.
  bool Inmueble() const { return p->PanelInmueble->isVisible() && p->PanelDireccionInmueble->isVisible(); }
  std::unique_ptr<EmpresaPlan> plan;
  std::unique_ptr<TF152> p;
};

TEST_P(P152TerceroTest, ProveedorConRetencionDeInmuebleMuestraSusPaneles) {
  Abrir();
  Leer(QStringLiteral("400000001"));
  ASSERT_FALSE(p->Barra1->Insertar);
  // Nobody selects this page: reading a subaccount of kind 2 moves the notebook to it.
  EXPECT_EQ(p->Cuaderno->currentIndex(), TF152::kClienteProveedor);
  EXPECT_EQ(p->Cuaderno->tabText(TF152::kClienteProveedor), QStringLiteral("Datos proveedor"));
  EXPECT_EQ(p->PanelTercero->Titulo(), QStringLiteral("Datos proveedor"));
  EXPECT_TRUE(p->Subclave->isVisible());
  EXPECT_TRUE(p->REAGP->isVisible());
  EXPECT_EQ(p->CuentaAsociada->Titulo(), QStringLiteral("Subcuenta de gasto"));
  EXPECT_EQ(p->PanelCobro->Titulo(), QStringLiteral("Datos de pago"));
  EXPECT_EQ(p->Clave->EntradaSegundaValor, QStringLiteral("45"));
  EXPECT_TRUE(Inmueble());

  // Kind 1: a customer's page, no property panels.
  p->Cuaderno->setCurrentIndex(TF152::kSubcuentas);
  Elegir(p->Tipo, 1);
  EXPECT_EQ(p->Cuaderno->currentIndex(), TF152::kClienteProveedor);
  EXPECT_EQ(p->Cuaderno->tabText(TF152::kClienteProveedor), QStringLiteral("Datos cliente"));
  EXPECT_FALSE(p->Subclave->isVisible());
  EXPECT_FALSE(p->REAGP->isVisible());
  EXPECT_FALSE(p->CriterioCaja->isVisible());
  EXPECT_EQ(p->CuentaAsociada->Titulo(), QStringLiteral("Subcuenta de ingreso"));
  EXPECT_EQ(p->PanelCobro->Titulo(), QStringLiteral("Datos de cobro"));
  EXPECT_EQ(p->CobroDirecto->Titulo(), QStringLiteral("Cobro directo de la factura"));
  EXPECT_EQ(p->Generico->Titulo(), QStringLiteral("Cliente genérico"));
  EXPECT_EQ(p->Clave->EntradaSegundaValor, QStringLiteral("44"));
  EXPECT_TRUE(TieneFoco(p->NIF));
  // The withholding type has not been touched since the panels were visible, so the kind alone is
  // enough to hide them.
  EXPECT_FALSE(Inmueble());

  // Back to a supplier: decided again.
  p->Cuaderno->setCurrentIndex(TF152::kSubcuentas);
  Elegir(p->Tipo, 2);
  EXPECT_TRUE(Inmueble());
  // Another withholding type: hidden.
  p->Retencion->Foco();
  // Deletes the stored 5, so that the field holds 4 alone and not both digits.
  Teclado::Pulsar(Qt::Key_Backspace);
  Teclado::Teclear(QStringLiteral("4"));
  Teclado::Salir();
  EXPECT_FALSE(Inmueble());
  // Kind 4 hides the page.
  p->Cuaderno->setCurrentIndex(TF152::kSubcuentas);
  Elegir(p->Tipo, 4);
  EXPECT_FALSE(p->Cuaderno->isTabVisible(TF152::kClienteProveedor));
  EXPECT_EQ(Mensajes().Textos(), QStringList());
}

TEST_P(P152TerceroTest, FacturaDeClase10FuerzaRetencion4YREAGP) {
  Abrir();
  Leer(QStringLiteral("400000001"));
  // One choice sets off a chain: class 10 replaces withholding type 5 with 4 and marks REAGP, and
  // type 4, with TIPRET 1, takes the property panels away. The row read after F1 shows that all
  // three values are stored.
  Elegir(p->TipoFactura, 10);
  EXPECT_EQ(p->Retencion->Text(), QStringLiteral("4"));
  EXPECT_EQ(p->REAGP->Text(), QStringLiteral("*"));
  EXPECT_FALSE(Inmueble());
  Teclado::Pulsar(Qt::Key_F1);
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  const QList<QVariantMap> f = plan->e->Filas(415, "COD");
  ASSERT_EQ(f.size(), 1);
  EXPECT_EQ(f[0]["TIPFAC"].toInt(), 10);
  EXPECT_EQ(f[0]["TRET"].toInt(), 4);
  EXPECT_EQ(f[0]["REAGP"].toString().trimmed(), QStringLiteral("*"));
}

TEST_P(P152TerceroTest, NIFDeOtraSubcuenta) {
  plan->e->Insertar(415, {{"COD", "400000002"}, {"NOM", "OTRO"}, {"TIP", 2}, {"NIF", "B12345674"}});
  Abrir();
  // The refusal comes first because it leaves nothing stored: the second pass can read the same
  // supplier, still without a tax id, and accept.
  for (bool acepta : {false, true}) {
    SCOPED_TRACE(acepta);
    Mensajes().Limpiar();
    Leer(QStringLiteral("400000001"));
    ASSERT_EQ(p->Cuaderno->currentIndex(), TF152::kClienteProveedor);
    // The answer is queued beforehand because the question appears inside Salir(), when the field
    // is left.
    Mensajes().Responder(acepta);
    p->NIF->Foco();
    Teclado::Teclear(QStringLiteral("B12345674"));
    Teclado::Salir();
    const QList<TMensajeMostrado> q = Mensajes().Confirmaciones();
    ASSERT_EQ(q.size(), 1);
    EXPECT_EQ(q[0].linea1, QStringLiteral("El N.I.F. ya está introducido en la subcuenta 400000002"));
    EXPECT_EQ(q[0].linea2, QStringLiteral("¿Desea confirmar la introducción?"));
    EXPECT_TRUE(q[0].botonSi);
    if (acepta) {
      EXPECT_EQ(p->NIF->Text(), QStringLiteral("B12345674"));
      EXPECT_EQ(p->TipoIdentificador->Ve(), 1);
      // The stored row has no trade name, so the accepted tax id brings the supplier's NOM into
      // this field.
      EXPECT_EQ(p->NombreComercial->Text(), QStringLiteral("PROVEEDOR SA"));
      EXPECT_TRUE(TieneFoco(p->Domicilio));
    } else {
      EXPECT_EQ(p->NIF->Text(), QString());
      EXPECT_TRUE(TieneFoco(p->NIF));
      Mensajes().Responder(true);
      p->Barra1->Inicializar(false, false);
    }
  }
}

TEST_P(P152TerceroTest, FichaEnHojaDeCalculo) {
  QTemporaryDir dir;
  // QTemporaryDir gives its path without a final slash, so one is added here. The directory and
  // the card in it are deleted when the test ends.
  plan->e->App().RutaTemporalesC = dir.path() + QLatin1Char('/');
  Abrir();
  Leer(QStringLiteral("400000001"));
  ASSERT_EQ(p->Cuaderno->currentIndex(), TF152::kClienteProveedor);
  // Reading the subaccount showed its movements' progress: only the card's counts here.
  Mensajes().procesos.clear();
  p->Barra7->OnFuncion(p->Barra7, 6);
  const QString fichero = dir.filePath(QStringLiteral("Ficha400000001.xlsx"));
  TLibroXlsx libro;
  ASSERT_TRUE(LeerXlsx(fichero, libro)) << libro.Error.toStdString();
  const THojaXlsx& h = libro.Hojas.value(0);
  EXPECT_EQ(h.Nombre, QStringLiteral("Datos"));
  ASSERT_TRUE(h.Celda(1, 1) && h.Celda(8, 2) && h.Celda(20, 1));
  EXPECT_EQ(h.Celda(1, 1)->Valor, QStringLiteral("FICHA DE PROVEEDOR"));
  EXPECT_EQ(h.Celda(3, 1)->Valor, QStringLiteral("Subcuenta: 400000001    PROVEEDOR SA"));
  // The postcode is stored as the integer 8001; the card pads it to five digits.
  EXPECT_EQ(h.Celda(8, 2)->Valor, QStringLiteral("08001"));
  EXPECT_EQ(h.Celda(16, 1)->Valor, QStringLiteral("Subcuenta gastos:"));
  // The note has 250 characters and this cell just 25 of them, so the card spreads a long note
  // over several cells.
  EXPECT_EQ(h.Celda(23, 1)->Valor, QString(25, QLatin1Char('x')));
  const QList<TProcesoMostrado> procesos = Mensajes().procesos;
  ASSERT_EQ(procesos.size(), 1);
  EXPECT_EQ(procesos[0].texto, QStringLiteral("Generando hoja de cálculo Excel"));
  EXPECT_TRUE(procesos[0].cerrado);
  // A new subaccount has no card.
  p->Barra1->Inicializar(false, false);
  Leer(QStringLiteral("400000009"));
  // This guards the check below: the code must really be new, or the missing file would prove
  // nothing.
  ASSERT_TRUE(p->Barra1->Insertar);
  QFile::remove(fichero);
  p->Barra7->OnFuncion(p->Barra7, 6);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Ficha400000009.xlsx"))));
}

TEST_P(P152TerceroTest, NuevaSubcuentaTomaLosDatosDelRegistroDeNIF) {
  plan->e->App().RutaRaiz = QStringLiteral("/VZK");
  TComunPrueba comun(plan->e->App(), plan->e->Raiz());
  // The register table is created and filled before the screen opens, so the tax id is found when
  // its field is left.
  comun.Conexion()->Ejecutar(SentenciaCrearTabla(
      GetParam(), QStringLiteral("VZK001"),
      {Definicion("NIF", ftString, 14), Definicion("NOMFIS", ftString, 40), Definicion("NOMCOM", ftString, 40),
       Definicion("DIR", ftString, 40), Definicion("POS", ftInteger), Definicion("POB", ftString, 30),
       Definicion("PRO", ftString, 25), Definicion("TEL", ftString, 15), Definicion("PAI", ftString, 3)},
      {"NIF"}));
  comun.Conexion()->Ejecutar(
      QStringLiteral("INSERT INTO VZK001 (NIF, NOMFIS, NOMCOM, DIR, POS, POB, PRO, TEL, PAI) VALUES "
                     "('B87654323', 'REGISTRADA SL', 'REGISTRADA', 'CALLE MAYOR 1', 8001, 'BARCELONA', "
                     "'BARCELONA', '931234567', 'FR')"));
  Abrir();
  // The first three digits are the account and the rest is padded to nine digits: 400 and 3 give
  // 400000003.
  Leer(QStringLiteral("4003"));
  ASSERT_TRUE(p->Barra1->Insertar);
  EXPECT_EQ(p->CodigoSubcuenta->Text(), QStringLiteral("400000003"));
  Teclado::Teclear(QStringLiteral("NUEVO PROVEEDOR"));
  Teclado::Salir();
  Elegir(p->Tipo, 2);
  ASSERT_EQ(p->Cuaderno->currentIndex(), TF152::kClienteProveedor);
  ASSERT_TRUE(TieneFoco(p->NIF));
  Teclado::Teclear(QStringLiteral("B87654323"));
  Teclado::Salir();
  // No other subaccount holds this tax id, so the register's data comes in without a question.
  EXPECT_EQ(Mensajes().Textos(), QStringList());
  EXPECT_EQ(p->TipoIdentificador->Ve(), 1);
  EXPECT_EQ(p->NombreComercial->Text(), QStringLiteral("REGISTRADA"));
  EXPECT_EQ(p->Domicilio->Text(), QStringLiteral("CALLE MAYOR 1"));
  EXPECT_EQ(p->Postal->Ve(), 8001);
  EXPECT_EQ(p->Poblacion->Text(), QStringLiteral("BARCELONA"));
  EXPECT_EQ(p->Provincia->Text(), QStringLiteral("BARCELONA"));
  EXPECT_EQ(p->Telefono->Text(), QStringLiteral("931234567"));
  EXPECT_EQ(p->Pais->Text(), QStringLiteral("FR"));
  // A stored supplier keeps its own data; its trade name becomes its title.
  Mensajes().Responder(true);
  p->Barra1->Inicializar(false, false);
  Mensajes().Limpiar();
  Leer(QStringLiteral("400000001"));
  ASSERT_FALSE(p->Barra1->Insertar);
  p->NIF->Foco();
  Teclado::Teclear(QStringLiteral("B87654323"));
  Teclado::Salir();
  EXPECT_EQ(p->NombreComercial->Text(), QStringLiteral("PROVEEDOR SA"));
  // The register has an address for this tax id, yet the field stays empty: a stored supplier is
  // not completed even where it has gaps.
  EXPECT_EQ(p->Domicilio->Text(), QString());
  EXPECT_EQ(p->Postal->Ve(), 8001);
}

INSTANTIATE_TEST_SUITE_P(Motores, P152TerceroTest, ::testing::Values(mbLocal, mbFirebird), NombreMotorPlan);

}  // namespace
