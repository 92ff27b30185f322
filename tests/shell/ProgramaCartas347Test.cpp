// The whole program, offscreen, on the local engine, as a release before
// 15.2: a saved Modelo 347 declaration of 2013 in the demonstration
// company, screen 52 opened from the menu, its button 10 prints the
// standard letters of every party (one print run per letter) and then the
// letter of the selected party to the PDF viewer; the screen and the
// letters' pages are saved as pictures under capturas/.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "accounting/ParametrosEmpresa.h"
#include "app/DatosPrincipal.h"
#include "app/SalidasInformes.h"
#include "app/VisorPDF.h"
#include "controls/Entrada.h"
#include "data/InsertarRegistros.h"
#include "platform/report/RenderizadorInforme.h"
#include "recordbar/Barra.h"
#include "shell/P00.h"
#include "shell/RibbonVZK.h"
#include "support/MensajesGuionados.h"
#include "support/TablasCatalogo.h"
#include "support/TrabajoLocalPrueba.h"
#include "support/programa/EntornoPrograma.h"
#include "support/programa/FilasPrograma.h"
#include "tax/informative/P52.h"

namespace {

void Declarado(int Lin, const char* Tip, const char* Nif, const char* Nom, double Imp) {
  InsertarEnPrograma(426, {{"ANO", 2013}, {"TIPDEC", 1}, {"LIN", Lin}, {"TIP", Tip}, {"NIF", Nif}, {"NOM", Nom},
                           {"IMP", Imp}, {"IMP1", Imp}, {"IMP2", 0.0}, {"IMP3", 0.0}, {"IMP4", 0.0}});
}

TEST(ProgramaCartas347, ElBoton10ImprimeLasCartasDeLaDeclaracionGrabada) {
  for (int f : {6, 415, 425, 426, 427}) tablas_catalogo::ColumnasInstaladas(f);
  TTrabajoLocalPrueba local;
  TEntornoPrograma entorno(mbLocal, 1280, 1024);
  entorno.Raiz.Escribir(QStringLiteral("DUVURO/CONFIG/DUVURO_V.VZK"),
                        {QStringLiteral("Contabilidad General,15.1.0,,")});
  bool abierta = false;
  QList<QList<TPaginaMaquetada>> impresas;
  QList<TDatosVisorPDF> visor;
  QStringList mensajes, preguntas;
  entorno.Opciones.AlEntrar = [&](TF00& principal) {
    // The program has installed the real printer and viewer by now.
    EstablecerImpresoraInformes([&](const QList<TPaginaMaquetada>& p, const TOpcionesImpresion&) {
      impresas << p;
      return true;
    });
    EstablecerVisorPDF([&](const TDatosVisorPDF& d) { visor << d; });
    InsertarEnPrograma(415, {{"COD", "43099991"}, {"NOM", "CLIENTE DEL 347"}, {"NIF", "B11111111"}, {"TIP", 1},
                             {"DIR", "Calle Mayor, 1"}, {"POS", 8001}, {"POB", "SEVILLA"}, {"PRO", "Sevilla"}});
    InsertarEnPrograma(415, {{"COD", "40099991"}, {"NOM", "PROVEEDOR DEL 347"}, {"NIF", "A22222222"}, {"TIP", 2},
                             {"DIR", "Avda. Sur, 3"}, {"POS", 9001}, {"POB", "BURGOS"}, {"PRO", "Burgos"}});
    InsertarEnPrograma(425, {{"ANO", 2013}, {"TIPDEC", 1}, {"FECEMI", 20140120}});
    Declarado(2, "A", "A22222222", "PROVEEDOR DEL 347", 8000);
    Declarado(3, "B", "B11111111", "CLIENTE DEL 347", 3500);
    TParametrosActual& p = ParametrosActual();
    p.Carta347 = 1;
    p.Nombre = QStringLiteral("EMPRESA DEMOSTRACION, S.L.");
    p.Poblacion = QStringLiteral("Madrid");
    p.PersonaContacto = QStringLiteral("ANA LOPEZ");
    p.EsSociedad = p.DevolucionMensual = false;
    DatosPrincipal().AnoVersion2 = 2014;

    principal.Cinta()->ClickenOpcion(52);
    auto* f = qobject_cast<TF52*>(principal.Pantalla(52));
    abierta = f != nullptr;
    if (!f) {
      principal.close();
      return;
    }
    Mensajes().Limpiar();
    f->Ejercicio->setValor(2013);
    f->EjercicioSalidaconCambio();
    f->TipoDeclaracion->setValor(1);
    f->Barra1->SalidaCampoClave(2, f->TipoDeclaracion);
    QDir().mkpath(QStringLiteral("capturas"));
    principal.grab().save(QStringLiteral("capturas/Modelo347_Cartas.png"));
    // Every party: the question, then one print run per letter.
    f->Nombre->setValor(QString());
    Mensajes().Responder(true);
    f->Barra1Funcion(10);
    preguntas = Mensajes().Textos();
    for (int i = 0; i < impresas.size(); ++i)
      if (!impresas[i].isEmpty())
        ImagenPaginaInforme(impresas[i].first(), 100).save(QStringLiteral("capturas/Carta347_%1.png").arg(i + 1));
    // The selected party alone: its letter to the PDF viewer.
    Mensajes().Limpiar();
    f->LineaDeclarado->setValor(3);
    f->Nombre->setValor(QStringLiteral("CLIENTE DEL 347"));
    Mensajes().Responder(true);
    f->Barra1Funcion(10);
    mensajes = Mensajes().Textos();
    principal.close();
  };

  EXPECT_EQ(entorno.Ejecutar(), 0);
  EstablecerImpresoraInformes({});
  EstablecerVisorPDF({});
  ASSERT_TRUE(abierta);
  EXPECT_EQ(preguntas, QStringList({"Confirme que desea imprimir todas las cartas del modelo 347 indicado|"}));
  ASSERT_EQ(impresas.size(), 2) << preguntas.join('\n').toStdString();
  EXPECT_TRUE(impresas[0].first().Textos().contains("PROVEEDOR DEL 347"));
  EXPECT_TRUE(impresas[0].first().Textos().contains("40099991"));
  EXPECT_TRUE(impresas[1].first().Textos().contains("08001 SEVILLA"));
  EXPECT_TRUE(impresas[1].first().Textos().contains("sido durante el ejercicio 2013 superior a 3.005,06 euros."));
  EXPECT_EQ(mensajes,
            QStringList({"Confirme que desea generar sólo la carta del Cliente o Proveedor seleccionado|"}));
  ASSERT_EQ(visor.size(), 1);
  EXPECT_TRUE(QFileInfo::exists(visor[0].FicheroPDF));
}

}  // namespace
