// The whole program, offscreen, on the local engine, with the tiny
// company's periods, series and subaccounts in the open company:
// "Validación de Pagos" (screen 85), from the menu, lists the supplier's
// two pending payments, both are picked, posted to the bank on 20/03/2024
// with an extra charges line and confirmed; the entry and the marks of
// file 27 are checked. "Validación de cobros" (screen 143), from the
// menu, validates one collection without posting it. A screenshot of each
// screen is left as a test artefact.

#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <gtest/gtest.h>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "app/AlturaVentanas.h"
#include "app/DatosPrincipal.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/InsertarRegistros.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/banking/P85.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "shell/P00.h"
#include "shell/Pantallas.h"
#include "shell/Programa.h"
#include "shell/RibbonVZK.h"
#include "support/ConfiguracionUsuarioTemporal.h"
#include "support/EmpresaPequena.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/Teclado.h"
#include "support/programa/EntornoPrograma.h"

// Texts shown whole in a failure.
void PrintTo(const QString& Texto, std::ostream* Salida) { *Salida << '"' << Texto.toStdString() << '"'; }
void PrintTo(const QStringList& Textos, std::ostream* Salida) { *Salida << Textos.join(QStringLiteral(" / ")).toStdString(); }

namespace {

// The tiny company's rows, each written over what the company holds.
void EscribirEmpresaPequena() {
  LlenarEmpresaPequena([](int Fichero, const QVariantMap& Fila) {
    QStringList campos;
    QVariantList valores;
    for (auto it = Fila.cbegin(); it != Fila.cend(); ++it)
      if (it.key() != QLatin1String("COD")) campos << it.key(), valores << it.value();
    InsertarRegistroConCampos(Fichero, {Fila.value(QStringLiteral("COD")).toString()}, campos, valores);
  });
  InsertarRegistroConCampos(28, {QStringLiteral("R")}, {"NOM", "TIP"}, {QStringLiteral("Recibo"), 4});
  // Two received invoices of the supplier and one issued invoice, with
  // their due dates.
  const struct {
    const char* ser;
    int doc, num, tip;
    const char* cta;
    int ven;
    double imp;
    const char* fac;
  } vencimientos[] = {{"1", 7, 1, 2, "40000123", 20240331, 100.0, "F-100"},
                      {"1", 8, 1, 2, "40000123", 20240415, 50.0, "F-200"},
                      {"2", 9, 1, 1, "43000001", 20240331, 80.0, "E-1"}};
  for (const auto& v : vencimientos) {
    InsertarRegistroConCampos(6, {QStringLiteral("2024"), QLatin1String(v.ser), QString::number(v.doc)},
                              {"FEC", "DES"}, {20240301, QStringLiteral("Factura")});
    InsertarRegistroConCampos(27,
                              {QStringLiteral("2024"), QLatin1String(v.ser), QString::number(v.doc),
                               QString::number(v.num)},
                              {"TIP", "CLIPRO", "VEN", "IMP", "FAC", "FEC", "COBPAG", "TIPVEN"},
                              {v.tip, QLatin1String(v.cta), v.ven, v.imp, QLatin1String(v.fac), 20240301,
                               QStringLiteral("57200001"), QStringLiteral("R")});
  }
}

QString Columna(int Fichero, const char* Nombre) {
  QVariant v;
  LeerCampo(Fichero, QLatin1String(Nombre), v);
  return v.toString().trimmed();
}

QString Marcas(const char* Serie, int Documento) {
  if (!LocalizarRegistro4Claves(27, QStringLiteral("2024"), QLatin1String(Serie), Documento, 1)) return QStringLiteral("?");
  QStringList r;
  for (const char* c : {"VAL", "FECVAL", "CONTA", "EJECON", "SERCON", "DOCCON"}) r << Columna(27, c);
  return r.join('|');
}

// The screen's ribbon button chosen when it is there and enabled;
// whether it was.
bool ElegirBoton(TF00& Principal, int Numero) {
  for (const TPestanaRibbon& p : Principal.Cinta()->Modelo.Pestanas)
    for (const TGrupoRibbon& g : p.Grupos)
      for (const TBotonRibbon& b : g.Botones)
        if (b.Numero == Numero && !b.Desabilitado) {
          Principal.Cinta()->ClickenOpcion(Numero);
          return true;
        }
  return false;
}

// The screen at the size it asks for (its window grown to fit it), saved
// under artefactos/.
void Captura(TFormulario* w, const char* Nombre) {
  if (QWidget* marco = w->parentWidget()) {
    const QSize falta = QSize(866, qMax(AlturaVentana(0, false), 500)) - w->size();
    if (falta.width() > 0 || falta.height() > 0) marco->resize(marco->size() + falta.expandedTo(QSize(0, 0)));
    QCoreApplication::processEvents();
  }
  const QString carpeta = QDir::current().filePath(QStringLiteral("artefactos"));
  QDir().mkpath(carpeta);
  w->grab().save(QDir(carpeta).filePath(QLatin1String(Nombre)));
}

TEST(ProgramaValidacionVencimientosTest, SeContabilizanPagosYSeValidaUnCobroDesdeElMenu) {
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  FijarReloj(RelojEmpresaPequena());
  int fechaComun = -1;
  int lineas = -1, lineasTras = -1, documento = 0, lineasCobro = -1;
  bool menuPagos = false, menuCobros = false;
  QString importe, periodo, cabecera, marcas1, marcas2, marcasCobro, totalCobro;
  QStringList apuntes, preguntas, avisos, abiertos;
  // The company keeps due dates, as the parameters screen saves it, so that
  // the opening reads it and the menu offers their screens.
  entorno.Opciones.AlCrear = [crear = entorno.Opciones.AlCrear](TF00& principal) {
    crear(principal);
    principal.Pasos.CargarEmpresa = [cargar = principal.Pasos.CargarEmpresa] {
      GrabarRegistroParametros(1, {QStringLiteral("VEN")}, {QStringLiteral("*")});
      return cargar();
    };
  };
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    ParametrosActual().DigitosPlan = DatosEmpresaPequena().DigitosSubcuenta;
    EscribirEmpresaPequena();
    menuPagos = ElegirBoton(principal, 85);
    QCoreApplication::processEvents();
    abiertos = Mensajes().Textos();
    if (auto* f = qobject_cast<TF85*>(principal.Pantalla(85))) {
      lineas = f->LineasTrabajo().size();
      // Line 1 read, then both picked: the amount is their sum.
      f->Linea->setValor(1);
      f->Barra1->SalidaCampoClave(1, f->Barra1);
      f->Tabla1->selectAll();
      importe = QString::number(f->Importe->V(), 'f', 2);
      fechaComun = f->FechaVencimiento->Valor().toInt();
      f->FechaVencimiento->setValor(20240320);
      f->CuentaPago->setText(QStringLiteral("57200001"));
      f->Contabilizar->setText(QStringLiteral("*"));
      periodo = f->EjercicioVencimiento->Text().trimmed();
      f->SerieVencimiento->Foco();
      Teclado::Teclear(QStringLiteral("A"));
      Teclado::Salir();
      documento = f->DocumentoVencimiento->Ve();
      f->SubcuentaApunte->setText(QStringLiteral("62900000"));
      f->ConceptoApunte->setText(QStringLiteral("Gastos"));
      f->ImporteApunte->setV(2.0);
      Captura(f, "Pantalla85.png");
      Mensajes().Limpiar();
      Mensajes().Responder(true);
      f->CuentaPago->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      for (const TMensajeMostrado& m : Mensajes().Confirmaciones()) preguntas << m.linea1 + "|" + m.linea2;
      avisos = Mensajes().Textos();
      if (LocalizarRegistro3Claves(6, QStringLiteral("2024"), QStringLiteral("A"), documento))
        cabecera = Columna(6, "FEC") + "|" + Columna(6, "DES") + "|" + Columna(6, "DEB");
      for (int lin = 1; lin <= 5; ++lin)
        if (LocalizarRegistro4Claves(7, QStringLiteral("2024"), QStringLiteral("A"), documento, lin))
          apuntes << Columna(7, "CTA") + "|" + Columna(7, "DEB") + "|" + Columna(7, "HAB") + "|" + Columna(7, "DES");
      marcas1 = Marcas("1", 7);
      marcas2 = Marcas("1", 8);
      lineasTras = f->LineasTrabajo().size();
      f->close();
      QCoreApplication::processEvents();
    }
    menuCobros = ElegirBoton(principal, 143);
    QCoreApplication::processEvents();
    if (auto* g = qobject_cast<TF143*>(principal.Pantalla(143))) {
      lineasCobro = g->LineasTrabajo().size();
      g->Linea->setValor(1);
      g->Barra1->SalidaCampoClave(1, g->Barra1);
      Captura(g, "Pantalla143.png");
      g->CuentaPago->Foco();
      Teclado::Pulsar(Qt::Key_F1);
      marcasCobro = Marcas("2", 9);
      totalCobro = QString::number(g->TotalValidados->V(), 'f', 2);
      g->close();
      QCoreApplication::processEvents();
    }
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EXPECT_TRUE(menuPagos);
  EXPECT_EQ(abiertos, QStringList());
  EXPECT_EQ(lineas, 2) << Mensajes().Textos().join('\n').toStdString();
  EXPECT_EQ(importe, QStringLiteral("150.00"));
  // Different due dates: no common date until one is typed.
  EXPECT_EQ(fechaComun, 0);
  EXPECT_EQ(periodo, QStringLiteral("2024"));
  EXPECT_GT(documento, 0);
  EXPECT_EQ(preguntas, (QStringList{"Se va a contabilizar un asiento de varios vencimientos|Confirme si desea continuar"}));
  EXPECT_EQ(cabecera, QStringLiteral("20240320|Pago facturas|152")) << avisos.join('\n').toStdString();
  EXPECT_EQ(apuntes, (QStringList{"40000123|100|0|Pago S/Fra. Nº F-100", "40000123|50|0|Pago S/Fra. Nº F-200",
                                  "62900000|2|0|Gastos", "57200001|0|152|Pago facturas"}));
  const QString marcas = QStringLiteral("*|20240315|*|2024|A|%1").arg(documento);
  EXPECT_EQ(marcas1, marcas);
  EXPECT_EQ(marcas2, marcas);
  // Posted together, both lines leave the working table.
  EXPECT_EQ(lineasTras, 0);
  EXPECT_TRUE(menuCobros);
  EXPECT_EQ(lineasCobro, 1);
  // Read alone in option 1, the pending collection is proposed validated.
  EXPECT_EQ(marcasCobro, QStringLiteral("*|20240315||||0"));
  EXPECT_EQ(totalCobro, QStringLiteral("80.00"));
}

}  // namespace
