// The output-mode dialog "Generación de documentos": the window's size and
// the groups' places for each set of flags, the copies group in the row,
// the two e-mail refusals, the keys, and what comes back however the window
// ends.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QToolButton>
#include <memory>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Memoria.h"
#include "support/AplicacionPrueba.h"
#include "support/MensajesGuionados.h"
#include "support/RaizTemporal.h"
#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"
#include "tax/FormularioDocumentos.h"

namespace {

const QString kSinAsunto = QStringLiteral("No se ha indicado el asunto del mesaje de correo electrónico|");
const QString kSinServidor = QStringLiteral(
    "No se han configurado correctamente los parámetros de envio de correos|Debe configurarlo en "
    "'Procesos','Configurar puesto de trabajo'");

class Documentos : public ::testing::Test {
 protected:
  void SetUp() override {
    a = AplicacionDuvuroEnRaiz(raiz);
    a->ServidorSMTP = "smtp.example.com";
    a->OrigenSMTP = "empresa@example.com";
    Mensajes().Limpiar();
  }
  // Runs Execute with Accion on the window once it is shown.
  bool Ejecutar(TFormularioDocumentos& f, std::function<void(TVentanaDocumentos&)> Accion) {
    AlMostrarseModal([&](QWidget* w) {
      auto* v = qobject_cast<TVentanaDocumentos*>(w);
      ASSERT_NE(v, nullptr);
      Accion(*v);
      // Whatever the action left open is closed with Esc.
      if (v->isVisible()) Teclado::Pulsar(Qt::Key_Escape);
    });
    return f.Execute();
  }

  TRaizTemporal raiz;
  std::unique_ptr<TAplicacion> a;
};

// The visible groups of the row and the copies, "name@left,top" in
// creation order, and the window's size.
QString Disposicion(TVentanaDocumentos& v) {
  QStringList grupos;
  for (QGroupBox* g : {v.GrupoPantalla, v.GrupoImpresora, v.GrupoPDF, v.GrupoWord, v.GrupoExcel, v.GrupoCopias,
                       v.GrupoMail})
    if (g->isVisible()) grupos << QString("%1@%2,%3").arg(g->objectName().mid(5)).arg(g->x()).arg(g->y());
  return QString("%1x%2 %3").arg(v.width()).arg(v.height()).arg(grupos.join(' '));
}

struct CasoDisposicion {
  const char* Nombre;
  std::function<void(TFormularioDocumentos&)> Flags;
  const char* Esperada;
};

class DisposicionDocumentos : public Documentos, public ::testing::WithParamInterface<CasoDisposicion> {};

TEST_P(DisposicionDocumentos, TamanoYLugares) {
  TFormularioDocumentos f;
  f.CopiasFin = 1;
  GetParam().Flags(f);
  QString vista;
  Ejecutar(f, [&](TVentanaDocumentos& v) { vista = Disposicion(v); });
  EXPECT_EQ(vista, GetParam().Esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DisposicionDocumentos,
    ::testing::Values(
        // What every return screen asks for.
        CasoDisposicion{"SoloSinCopias", [](auto& f) { f.NoCopias = true; },
                        "450x450 Pantalla@7,8 Impresora@171,8 PDF@335,8 Mail@7,106"},
        CasoDisposicion{"SoloMail", [](auto& f) { f.SoloMail = true; }, "439x347 Mail@7,8"},
        CasoDisposicion{"CopiasEnLaFila", [](auto&) {},
                        "450x450 Pantalla@7,8 Impresora@105,8 PDF@203,8 Copias@301,8 Mail@7,106"},
        CasoDisposicion{"CincoYCopiasAlLado",
                        [](auto& f) {
                          f.SIWord = true;
                          f.SiExcel = true;
                        },
                        "515x450 Pantalla@7,8 Impresora@108,8 PDF@209,8 Word@310,8 Excel@411,8 Copias@433,106 "
                        "Mail@7,106"},
        CasoDisposicion{"CuatroYCopias", [](auto& f) { f.SIWord = true; },
                        "525x450 Pantalla@7,8 Impresora@103,8 PDF@199,8 Word@295,8 Copias@391,8 Mail@7,106"},
        CasoDisposicion{"CuatroConCorreo",
                        [](auto& f) {
                          f.SIWord = true;
                          f.NoCopias = true;
                        },
                        "450x450 Pantalla@7,8 Impresora@116,8 PDF@225,8 Word@335,8 Mail@7,106"},
        CasoDisposicion{"CuatroSinCorreo",
                        [](auto& f) {
                          f.SIWord = true;
                          f.NoCopias = true;
                          f.NoMail = true;
                        },
                        "450x141 Pantalla@7,8 Impresora@107,8 PDF@207,8 Word@307,8"},
        CasoDisposicion{"TresSinCorreo",
                        [](auto& f) {
                          f.NoCopias = true;
                          f.NoMail = true;
                        },
                        "315x141 Pantalla@7,8 Impresora@108,8 PDF@209,8"},
        CasoDisposicion{"DosSinCorreo",
                        [](auto& f) {
                          f.NoCopias = true;
                          f.NoMail = true;
                          f.NoPantalla = true;
                        },
                        "215x141 Impresora@7,8 PDF@108,8"},
        CasoDisposicion{"DosConCorreo",
                        [](auto& f) {
                          f.NoCopias = true;
                          f.NoPantalla = true;
                        },
                        "450x450 Impresora@7,8 PDF@117,8 Mail@7,106"},
        CasoDisposicion{"UnoConCorreo",
                        [](auto& f) {
                          f.NoCopias = true;
                          f.NoPantalla = true;
                          f.NoImpresora = true;
                        },
                        "450x450 PDF@7,8 Mail@7,106"},
        CasoDisposicion{"Ninguno",
                        [](auto& f) {
                          f.NoCopias = true;
                          f.NoPantalla = true;
                          f.NoImpresora = true;
                          f.NoPDF = true;
                          f.NoMail = true;
                        },
                        "150x141 "}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST_F(Documentos, CopiasEnLaFilaSinFiniquito) {
  TFormularioDocumentos f;
  f.CopiasEmp = 2;
  f.CopiasTra = 3;
  Ejecutar(f, [&](TVentanaDocumentos& v) {
    EXPECT_EQ(v.GrupoCopias->size(), QSize(126, 92));
    EXPECT_FALSE(v.CopiasFiniquito->isVisible());
    EXPECT_EQ(v.CopiasEmpresa->pos(), QPoint(8, 49));
    EXPECT_EQ(v.CopiasTrabajador->pos(), QPoint(60, 49));
    EXPECT_EQ(v.CopiasEmpresa->Valor().toInt(), 2);
    v.CopiasEmpresa->setValor(4);
    Teclado::Pulsar(Qt::Key_F2);
  });
  EXPECT_EQ(f.TipoSalida, 2);
  EXPECT_EQ(f.CopiasEmp, 4);
  EXPECT_EQ(f.CopiasTra, 3);
  EXPECT_EQ(f.CopiasFin, 0);
}

TEST_F(Documentos, CopiasEnLaFilaConFiniquito) {
  TFormularioDocumentos f;
  f.CopiasFin = 1;
  Ejecutar(f, [&](TVentanaDocumentos& v) {
    EXPECT_TRUE(v.CopiasFiniquito->isVisible());
    EXPECT_EQ(v.CopiasEmpresa->pos(), QPoint(8, 14));
    EXPECT_EQ(v.CopiasTrabajador->pos(), QPoint(60, 14));
    EXPECT_EQ(v.CopiasFiniquito->pos(), QPoint(8, 49));
  });
  EXPECT_EQ(f.CopiasFin, 1);
}

// With SoloMail the copies are not shown and come back as 0.
TEST_F(Documentos, SoloMailDevuelveCopiasCero) {
  TFormularioDocumentos f;
  f.SoloMail = true;
  f.CopiasEmp = 3;
  f.CopiasFin = 2;
  Ejecutar(f, [](TVentanaDocumentos&) {});
  EXPECT_EQ(f.CopiasEmp, 0);
  EXPECT_EQ(f.CopiasFin, 0);
}

// An empty subject and no mail server: both refusals, one after the other,
// and the window stays open.
TEST_F(Documentos, CorreoRechazadoDosVeces) {
  a->ServidorSMTP.clear();
  TFormularioDocumentos f;
  f.NoCopias = true;
  f.Mail = "gestor@example.com";
  bool abierta = false;
  const bool elegido = Ejecutar(f, [&](TVentanaDocumentos& v) {
    v.ImagenMail->click();
    abierta = v.isVisible();
    EXPECT_EQ(v.TipoSalida, 0);
  });
  EXPECT_TRUE(abierta);
  EXPECT_EQ(Mensajes().Textos(), QStringList({kSinAsunto, kSinServidor}));
  EXPECT_FALSE(elegido);
  EXPECT_EQ(f.TipoSalida, 0);
}

struct CasoCorreo {
  const char* Nombre;
  const char* Asunto;
  const char* Servidor;
  const char* Origen;
  QStringList Mensajes;
  int TipoSalida;
};

class CorreoDocumentos : public Documentos, public ::testing::WithParamInterface<CasoCorreo> {};

TEST_P(CorreoDocumentos, AsuntoYParametros) {
  a->ServidorSMTP = GetParam().Servidor;
  a->OrigenSMTP = GetParam().Origen;
  TFormularioDocumentos f;
  f.NoCopias = true;
  f.Asunto = GetParam().Asunto;
  // The address is not checked.
  Ejecutar(f, [](TVentanaDocumentos&) { Teclado::Pulsar(Qt::Key_F4); });
  EXPECT_EQ(Mensajes().Textos(), GetParam().Mensajes);
  EXPECT_EQ(f.TipoSalida, GetParam().TipoSalida);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CorreoDocumentos,
    ::testing::Values(CasoCorreo{"Aceptado", "Modelo 303. 1T Ejercicio 2013", "smtp", "yo@example.com", {}, 4},
                      CasoCorreo{"SinAsunto", "", "smtp", "yo@example.com", {kSinAsunto}, 0},
                      CasoCorreo{"SinServidor", "Asunto", "", "yo@example.com", {kSinServidor}, 0},
                      CasoCorreo{"SinRemitente", "Asunto", "smtp", "", {kSinServidor}, 0},
                      CasoCorreo{"NadaBien", "", "", "", {kSinAsunto, kSinServidor}, 0}),
    [](const auto& i) { return std::string(i.param.Nombre); });

struct CasoTecla {
  const char* Nombre;
  Qt::Key Tecla;
  int TipoSalida;
};

class TeclasDocumentos : public Documentos, public ::testing::WithParamInterface<CasoTecla> {};

// F1 to F5 whether their group is shown or not (F5 is Word, which the
// return screens do not show); Esc leaves with nothing chosen.
TEST_P(TeclasDocumentos, LaTeclaElige) {
  TFormularioDocumentos f;
  f.NoCopias = true;
  f.Asunto = "Asunto";
  const bool elegido = Ejecutar(f, [](TVentanaDocumentos&) { Teclado::Pulsar(GetParam().Tecla); });
  EXPECT_EQ(f.TipoSalida, GetParam().TipoSalida);
  EXPECT_EQ(elegido, GetParam().TipoSalida != 0);
  EXPECT_TRUE(Mensajes().Textos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclasDocumentos,
                         ::testing::Values(CasoTecla{"F1", Qt::Key_F1, 1}, CasoTecla{"F2", Qt::Key_F2, 2},
                                           CasoTecla{"F3", Qt::Key_F3, 3}, CasoTecla{"F4", Qt::Key_F4, 4},
                                           CasoTecla{"F5", Qt::Key_F5, 5}, CasoTecla{"F6", Qt::Key_F6, 0},
                                           CasoTecla{"Esc", Qt::Key_Escape, 0}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

struct CasoIntroImagen {
  const char* Nombre;
  const char* Imagen;
  int TipoSalida;
};

class IntroImagenDocumentos : public Documentos, public ::testing::WithParamInterface<CasoIntroImagen> {};

// Enter on a picture reached by Tab chooses its output, as its click and
// its function key do, instead of moving on to the next picture.
TEST_P(IntroImagenDocumentos, LaImagenAlcanzadaSeElige) {
  TFormularioDocumentos f;
  f.NoCopias = true;
  f.Asunto = "Asunto";
  QString enfocado;
  const bool elegido = Ejecutar(f, [&](TVentanaDocumentos& v) {
    auto* imagen = v.findChild<QToolButton*>(GetParam().Imagen);
    ASSERT_NE(imagen, nullptr);
    for (int i = 0; i < 20 && QApplication::focusWidget() != imagen; ++i) Teclado::Salir();
    enfocado = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    Teclado::Pulsar(Qt::Key_Return);
  });
  EXPECT_EQ(enfocado, GetParam().Imagen);
  EXPECT_EQ(f.TipoSalida, GetParam().TipoSalida);
  EXPECT_TRUE(elegido);
  EXPECT_TRUE(Mensajes().Textos().isEmpty()) << Mensajes().Textos().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Imagenes, IntroImagenDocumentos,
                         ::testing::Values(CasoIntroImagen{"Pantalla", "ImagenPantalla", 1},
                                           CasoIntroImagen{"Impresora", "ImagenImpresora", 2},
                                           CasoIntroImagen{"PDF", "ImagenPDF", 3},
                                           CasoIntroImagen{"Correo", "ImagenMail", 4}),
                         [](const auto& i) { return std::string(i.param.Nombre); });

// Esc at once: the caller's address and subject come back, with an empty
// message; a second Execute starts again from the fields.
TEST_F(Documentos, EscDevuelveLosCampos) {
  TFormularioDocumentos f;
  f.NoCopias = true;
  f.Mail = "gestor@example.com";
  f.Asunto = "Modelo 111";
  f.TipoSalida = 3;
  EXPECT_FALSE(Ejecutar(f, [](TVentanaDocumentos& v) {
    EXPECT_EQ(v.Mail->Valor().toString(), "gestor@example.com");
    Teclado::Pulsar(Qt::Key_Escape);
  }));
  EXPECT_EQ(f.TipoSalida, 0);
  EXPECT_EQ(f.Mail, "gestor@example.com");
  EXPECT_EQ(f.Asunto, "Modelo 111");
  EXPECT_EQ(f.Mensaje, "");
  EXPECT_EQ(f.Ventana(), nullptr);
}

// Enter moves on like Tab, but inside the message it starts a new line;
// what was typed comes back.
TEST_F(Documentos, IntroAvanzaSalvoEnElMensaje) {
  TFormularioDocumentos f;
  f.NoCopias = true;
  Ejecutar(f, [](TVentanaDocumentos& v) {
    v.Mail->setFocus();
    Teclado::Teclear("otro@example.com");
    Teclado::Pulsar(Qt::Key_Return);
    EXPECT_TRUE(v.Asunto->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == v.Asunto);
    Teclado::Teclear("Asunto nuevo");
    v.Mensaje->setFocus();
    Teclado::Teclear("Linea 1");
    Teclado::Pulsar(Qt::Key_Return);
    Teclado::Teclear("Linea 2");
    EXPECT_EQ(QApplication::focusWidget(), v.Mensaje);
    Teclado::Pulsar(Qt::Key_Escape);
  });
  EXPECT_EQ(f.Mail, "otro@example.com");
  EXPECT_EQ(f.Asunto, "Asunto nuevo");
  EXPECT_EQ(f.Mensaje, "Linea 1\nLinea 2");
}

// The window as the return screens show it, for a person to look at.
TEST_F(Documentos, VentanaDibujada) {
  TFormularioDocumentos f;
  f.NoCopias = true;
  f.Mail = "gestor@example.com";
  f.Asunto = "Modelo 303. 1T Ejercicio 2013";
  QImage imagen;
  Ejecutar(f, [&](TVentanaDocumentos& v) {
    EXPECT_EQ(v.windowTitle(), "Generación de documentos");
    EXPECT_EQ(v.ImagenPantalla->toolTip(), "Emitir Informe por Pantalla");
    imagen = v.grab().toImage();
  });
  ASSERT_FALSE(imagen.isNull());
  const QString carpeta = QDir::current().absoluteFilePath("artefactos/dialogos");
  QDir().mkpath(carpeta);
  EXPECT_TRUE(imagen.save(carpeta + "/GeneracionDocumentos.png"));
}

}  // namespace
