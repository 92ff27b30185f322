// The report generator's window "Generador de Informes", worked with the
// keyboard: a new design gets its title and page proposed from the file
// chosen, rows linking to one file share its catalogue, a second file
// clears the design, a loaded design shows as saved, the save question
// only after a change, and the runs from the bar's function keys (the
// listing to the screen, the documents, the message without a file).

#include <gtest/gtest.h>

#include <QPointer>
#include <QTextCursor>
#include <QToolButton>
#include <QCheckBox>
#include <QTextDocument>
#include <memory>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "listings/FormularioQuery.h"
#include "listings/data/DefinicionesInformes.h"
#include "listings/data/SalidasListado.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtf/Rtf.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "support/AplicacionPrueba.h"
#include "support/EmpresaPantalla.h"
#include "support/ImprimirQt.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

namespace {

const QString Y = QString(QChar(0x00FF));

QString Campo(int Fic, int Ord, const QString& Cam, const QString& Bus, int Tip, int FicEnl = 0,
              const QString& Car = QString()) {
  return QStringList{QString::number(Fic), QString::number(Ord), Cam, Bus, Bus, "", Bus, QString::number(Tip), "10",
                     "", QString::number(FicEnl), FicEnl ? "EJE" : "", "", "", Car, "", "0"}
      .join(Y);
}

class VentanaQuery : public ::testing::Test {
 protected:
  void SetUp() override {
    Mensajes().Limpiar();
    SituarEnRaiz(e.App(), raiz);
    e.App().DiscoDatos = e.App().DiscoPrograma;
    raiz.Escribir("DUVURO/CONFIG/DUVURO_F.VZK",
                  {"6" + Y + "Asientos" + Y + "*" + Y + "*" + Y + Y + Y + Y + Y + Y + "0" + Y + "0",
                   "7" + Y + "Facturas" + Y + "*" + Y + "*" + Y + Y + Y + Y + Y + Y + "0" + Y + "0",
                   "415" + Y + "Subcuentas" + Y + "*" + Y + "*" + Y + Y + Y + Y + Y + Y + "0" + Y + "0",
                   "416" + Y + "Bancos" + Y + "*" + Y + "*" + Y + Y + Y + Y + Y + Y + "0" + Y + "0"});
    raiz.Escribir("DUVURO/CONFIG/DUVURO_C.VZK",
                  {Campo(6, 1, "EJE", "Ejercicio", 2), Campo(6, 2, "NUM", "Número", 2),
                   Campo(6, 3, "CTA", "Subcuenta", 1, 415), Campo(6, 4, "CON", "Concepto", 1, 0, "*"),
                   Campo(6, 5, "IMP", "Importe", 14, 0, "*"), Campo(6, 6, "CTB", "Contrapartida", 1, 415),
                   Campo(6, 7, "BAN", "Banco", 1, 416), Campo(7, 1, "SER", "Serie", 1), Campo(7, 2, "NUM", "Número", 2),
                   Campo(415, 1, "EJE", "Ejercicio", 2), Campo(415, 2, "CTA", "Subcuenta", 1),
                   Campo(415, 3, "NOM", "Nombre", 1), Campo(416, 1, "COD", "Código", 2),
                   Campo(416, 2, "NOM", "Nombre", 1)});
    informes.reset(CrearDefinicionesInformes());
    Nuevo("R1", "Mis asientos");
  }
  void TearDown() override { EstablecerPreviewListado({}); }
  void Nuevo(const QString& Cod, const QString& Nom) {
    informes->Insert();
    informes->FieldByName("APL")->setValue("DUVURO");
    informes->FieldByName("COD")->setValue(Cod);
    informes->FieldByName("NOM")->setValue(Nom);
    informes->Post();
  }
  void Ejecutar(const std::function<void(TVentanaQuery&)>& Accion, const QString& Codigo = "R1") {
    abierta = false;
    AlMostrarseModal([&](QWidget* w) {
      QPointer<QWidget> vivo(w);
      auto* v = static_cast<TVentanaQuery*>(w);
      abierta = true;
      titulo = v->windowTitle();
      if (Accion) Accion(*v);
      if (vivo && vivo->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    TFormularioQuery q;
    q.NumeroInforme = Codigo;
    q.Informes = informes.get();
    q.Execute();
  }
  template <class T>
  static void Teclear(T* Campo, const QString& Texto) {
    Campo->Foco();
    Teclado::Teclear(Texto);
    Teclado::Salir();
  }
  QString Columna(const QString& Campo) {
    EXPECT_TRUE(informes->Locate("APL;COD", QVariantList{"DUVURO", "R1"}));
    return informes->FieldByName(Campo)->AsString();
  }
  TRaizTemporal raiz;
  TEmpresaPantalla e{mbLocal};
  std::unique_ptr<TClientDataSet> informes;
  bool abierta = false;
  QString titulo;
};

TEST_F(VentanaQuery, UnDisenoNuevoTomaElTituloDelFicheroYLasFilasCompartenCatalogos) {
  bool sinCatalogo = false;
  QString tituloPropuesto;
  int orientacion = 0, letra = 0, interlineado = 0, relacionadosTres = -1, relacionadosTrasOtro = -1;
  bool relacionadoVisible = false, ocultoTrasOtro = false;
  QString descripcion, campoTrasOtro;
  Ejecutar([&](TVentanaQuery& v) {
    sinCatalogo = v.DSCampos == nullptr && v.CampoRelacionado[0]->isHidden();
    Teclear(v.Fichero, "6");
    tituloPropuesto = v.Titulo->Valor().toString();
    orientacion = v.Orientacion->Ve();
    letra = v.Tamano->Ve();
    interlineado = v.Interlineado->Ve();
    Teclear(v.Campo[0], "cta");
    descripcion = v.Descripcion[0]->Valor().toString();
    relacionadoVisible = !v.CampoRelacionado[0]->isHidden();
    Teclear(v.Campo[1], "CTB");
    Teclear(v.Campo[2], "BAN");
    relacionadosTres = v.Relacionados;
    Teclear(v.Fichero, "7");
    relacionadosTrasOtro = v.Relacionados;
    campoTrasOtro = v.Campo[0]->Valor().toString() + v.Descripcion[0]->Valor().toString();
    ocultoTrasOtro = v.CampoRelacionado[0]->isHidden();
    Mensajes().Responder(true);
  });
  ASSERT_TRUE(abierta);
  EXPECT_EQ(titulo, "Mis asientos");
  EXPECT_TRUE(sinCatalogo);
  EXPECT_EQ(tituloPropuesto, "Listado de Asientos");
  EXPECT_EQ(orientacion, 1);
  EXPECT_EQ(letra, 2);
  EXPECT_EQ(interlineado, 1);
  EXPECT_EQ(descripcion, "Subcuenta");
  EXPECT_TRUE(relacionadoVisible);
  EXPECT_EQ(relacionadosTres, 2);  // 415 once for CTA and CTB, 416 for BAN
  EXPECT_EQ(relacionadosTrasOtro, 0);
  EXPECT_EQ(campoTrasOtro, "");
  EXPECT_TRUE(ocultoTrasOtro);
  // The question on leaving, answered yes: the design is saved.
  ASSERT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea1, "Se ha modificado la definición del Informe");
  EXPECT_EQ(Mensajes().Confirmaciones()[0].linea2, "¿Desea grabar la nueva definición?");
  EXPECT_TRUE(Mensajes().Confirmaciones()[0].botonSi);
  EXPECT_EQ(Columna("FIC"), "7");
  EXPECT_EQ(Columna("TIT"), "Listado de Facturas");
  EXPECT_EQ(Columna("LET"), "2");
  EXPECT_EQ(Columna("CAM1"), "");
}

TEST_F(VentanaQuery, UnDisenoGrabadoSeMuestraYSinCambiosNoSePregunta) {
  Ejecutar([&](TVentanaQuery& v) {
    Teclear(v.Fichero, "6");
    Teclear(v.Campo[0], "CTA");
    Teclear(v.Campo[1], "IMP");
    v.Ordenado[1]->Casilla()->setFocus();
    Teclado::Pulsar(Qt::Key_Space);
    v.Total[1]->Casilla()->setFocus();
    Teclado::Pulsar(Qt::Key_Space);
    Teclear(v.CampoIncluido[0], "CON");
    Teclear(v.Valor[0], "O'Brien");
    Teclear(v.CampoIncluido[1], "IMP");
    Teclear(v.Valor[1], "1234,5");
    Mensajes().Responder(true);
  });
  EXPECT_EQ(Columna("ORD"), " *        ");
  EXPECT_EQ(Columna("TOT"), " *        ");
  EXPECT_EQ(Columna("CAM2"), "IMP");
  EXPECT_EQ(Columna("VAL1"), "O'Brien");
  EXPECT_EQ(Columna("VAL2"), "1234,5");
  Mensajes().Limpiar();
  QString campo, relacionado, ordenado, valor;
  bool visible = false;
  int tipoValor = -1;
  Ejecutar([&](TVentanaQuery& v) {
    campo = v.Campo[1]->Valor().toString();
    relacionado = v.Descripcion[0]->Valor().toString();
    visible = !v.CampoRelacionado[0]->isHidden();
    ordenado = v.Ordenado[1]->Valor().toString();
    valor = v.Valor[0]->Valor().toString();
    tipoValor = v.Valor[1]->Tipo();
  });
  EXPECT_EQ(campo, "IMP");
  EXPECT_EQ(relacionado, "Subcuenta");
  EXPECT_TRUE(visible);
  EXPECT_EQ(ordenado, "*");
  EXPECT_EQ(valor, "O'Brien");
  EXPECT_EQ(tipoValor, Importe);
  EXPECT_TRUE(Mensajes().Confirmaciones().isEmpty());
  // A changed title asks; no keeps the record as it was.
  Mensajes().Responder(false);
  Ejecutar([&](TVentanaQuery& v) { Teclear(v.Titulo, "Otro"); });
  EXPECT_EQ(Mensajes().Confirmaciones().size(), 1);
  EXPECT_EQ(Columna("TIT"), "Listado de Asientos");
}

TEST_F(VentanaQuery, SinFicheroFaltanDatosYConFicheroListaPorPantalla) {
  e.CrearFichero(6, {TFieldDef{"EJE", ftInteger}, TFieldDef{"NUM", ftInteger}, TFieldDef{"CON", ftString, 40}},
                 {"EJE", "NUM"});
  e.Insertar(6, {{"EJE", 2024}, {"NUM", 1}, {"CON", "Uno"}});
  e.Insertar(6, {{"EJE", 2024}, {"NUM", 2}, {"CON", "O'Brien"}});
  QList<TDatosReport> previews;
  EstablecerPreviewListado([&](const TDatosReport& d) { previews << d; });
  QStringList avisos;
  Ejecutar([&](TVentanaQuery& v) {
    Teclado::Pulsar(Qt::Key_F1);
    avisos = Mensajes().Textos();
    Teclear(v.Fichero, "6");
    Teclear(v.Campo[0], "NUM");
    Teclear(v.Campo[1], "CON");
    Teclear(v.SentenciaSQL, "CON = 'x'; DROP TABLE EMP1006");
    Teclado::Pulsar(Qt::Key_F1);
    Teclear(v.SentenciaSQL, "CON = 'O''Brien'");
    v.SentenciaSQL->Foco();
    Teclado::Pulsar(Qt::Key_F1);
    Mensajes().Responder(false);
  });
  ASSERT_FALSE(avisos.isEmpty());
  EXPECT_EQ(avisos[0], "Faltan datos para generar listado|");
  const QStringList textos = Mensajes().Textos();
  ASSERT_GE(textos.size(), 2);
  EXPECT_TRUE(textos[1].startsWith("La sentencia SQL no es válida: ")) << textos[1].toStdString();
  ASSERT_EQ(previews.size(), 1);
  EXPECT_EQ(previews[0].Titulo, "Listado de Asientos");
  ASSERT_FALSE(previews[0].Paginas.isEmpty());
  EXPECT_TRUE(previews[0].Paginas.first().Marca("O'Brien"));
  EXPECT_FALSE(previews[0].Paginas.first().Marca("Uno"));
  EXPECT_EQ(e.Filas(6, "NUM").size(), 2);
}

TEST_F(VentanaQuery, CadaTeclaDeFuncionASuSalida) {
  e.CrearFichero(6, {TFieldDef{"EJE", ftInteger}, TFieldDef{"NUM", ftInteger}}, {"EJE", "NUM"});
  e.Insertar(6, {{"EJE", 2024}, {"NUM", 1}});
  int previews = 0;
  QStringList impresoras;
  EstablecerPreviewListado([&](const TDatosReport&) { ++previews; });
  EstablecerImpresoraListado([&](const TDatosReport& d, const QString& n) {
    impresoras << n + ":" + d.Titulo;
    return true;
  });
  Ejecutar([&](TVentanaQuery& v) {
    Teclear(v.Fichero, "6");
    Teclear(v.Campo[0], "NUM");
    // Functions 3 and 5 do nothing.
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F5, Qt::Key_F2, Qt::Key_F1}) {
      v.Titulo->Foco();
      Teclado::Pulsar(k);
    }
    Mensajes().Responder(false);
  });
  EstablecerImpresoraListado({});
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(impresoras.size(), 1);
  EXPECT_TRUE(impresoras.value(0).endsWith(":Listado de Asientos")) << impresoras.value(0).toStdString();
  EXPECT_EQ(Mensajes().Textos(), QStringList({"Se ha modificado la definición del Informe|¿Desea grabar la nueva definición?"}));
}

TEST_F(VentanaQuery, DocumentosUnoPorRegistroConLosCamposDeLaPlantilla) {
  e.CrearFichero(6, {TFieldDef{"EJE", ftInteger}, TFieldDef{"NUM", ftInteger}, TFieldDef{"CON", ftString, 40},
                     TFieldDef{"IMP", ftFloat}},
                 {"EJE", "NUM"});
  e.Insertar(6, {{"EJE", 2024}, {"NUM", 1}, {"CON", "Uno"}, {"IMP", 10.5}});
  e.Insertar(6, {{"EJE", 2024}, {"NUM", 2}, {"CON", "Dos"}, {"IMP", 3}});
  e.Insertar(6, {{"EJE", 2023}, {"NUM", 3}, {"CON", "Tres"}, {"IMP", 1}});
  QTextDocument modelo;
  QTextCursor c(&modelo);
  c.insertText("Concepto ");
  InsertarCampoRtf(c, "009_CON");
  c.insertText(" por ");
  InsertarCampoRtf(c, "025_IMP");
  raiz.Escribir("VZKUTIL/FICHEROS/DOCR1.RTF", {QString::fromLatin1(EscribirRtf(modelo))});
  QStringList impresos;
  EstablecerImpresoraDocumentos([&](QTextDocument& d, const QString&) {
    impresos << d.toPlainText();
    return true;
  });
  Ejecutar([&](TVentanaQuery& v) {
    Teclear(v.Fichero, "6");
    Teclear(v.Campo[0], "CON");
    v.Ordenado[0]->Casilla()->setFocus();
    Teclado::Pulsar(Qt::Key_Space);
    Teclear(v.Campo[1], "IMP");
    // The conditions do not apply to documents; the sentence does.
    Teclear(v.CampoIncluido[0], "CON");
    Teclear(v.Valor[0], "Uno");
    Teclear(v.SentenciaSQL, "EJE = 2024");
    v.Barra1->Icono(4)->click();
    Mensajes().Responder(false);
  });
  EstablecerImpresoraDocumentos({});
  EXPECT_EQ(impresos, QStringList({"Concepto Dos por 3", "Concepto Uno por 10,5"}));
  ASSERT_FALSE(Mensajes().procesos.isEmpty());
  EXPECT_EQ(Mensajes().procesos[0].texto, "Generando documentos");
}

}  // namespace
