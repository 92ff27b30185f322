/*
 * Replaces the main window and the system queries with plain fields. A test fills the answers
 * before the call, and reads afterwards what the overrides stored. Calls that change state update
 * their own field, while several others add a line of text to one shared log, which keeps their
 * relative order.
 */
#pragma once
// Main window and system information for tests: record what the
// application object asked and answer what the test set beforehand.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "app/VentanaPrincipal.h"
#include "platform/win/InformacionSistema.h"

// Open screens live in abiertas: CrearFormulario adds to it and the two closing methods take away
// from it. The answers to dialogs are queues used up from the front, one for each question.
class TVentanaGuionada final : public TVentanaPrincipal {
 public:
  void EstablecerTitulo(const QString& t) override { titulo = t; }
  QString Titulo() const override { return titulo; }

  QList<int> VentanasAbiertas() const override { return abiertas; }
  // Only logged, as "Mostrar 5" for screen 5; showing a screen does not add it to abiertas.
  void MostrarVentana(int f) override { llamadas.append(QStringLiteral("Mostrar %1").arg(f)); }
  // Closes without looking at rehusanCerrar, unlike CerrarVentanas, and drops every entry of a
  // screen created more than once.
  void CerrarVentana(int f) override { abiertas.removeAll(f); }
  // Screens listed in rehusanCerrar refuse to close (unsaved changes).
  void CerrarVentanas() override {
    // With 1, 2 and 3 open and 2 in rehusanCerrar, only 2 stays open; the order of those left is
    // kept.
    QList<int> quedan;
    for (int f : abiertas)
      if (rehusanCerrar.contains(f)) quedan.append(f);
    abiertas = quedan;
  }

  // Gives the member itself, so what the caller writes through the reference can be read in
  // listas.
  TListasRibbon& ListasRibbon() override { return listas; }
  void ConstruirRibbon(const QString& p) override { llamadas.append(QStringLiteral("Ribbon ") + p); }
  void AsignarBotones(const QString& p) override { llamadas.append(QStringLiteral("Botones ") + p); }

  void MostrarSplash() override { splashVisible = true; }
  void CerrarSplash() override { splashVisible = false; }
  void EtiquetaSplash(int n, const QString& t) override {
    etiquetas.append(QStringLiteral("LabelProceso%1|").arg(n) + t);
  }
  void BarraSplash(int posicion) override { barraPosiciones.append(posicion); }
  void RepintarImagenesSplash() override { ++repintados; }
  void ImagenSplash(const QString& n) override { imagenSplash = n; }

  // Answers: the next company chosen, the next password dialog result.
  QString ElegirBaseDeDatos() override {
    // Once the queue is used up the answer is an empty name.
    return basesElegidas.isEmpty() ? QString() : basesElegidas.takeFirst();
  }
  bool PedirContrasena(const QString&, int tipo) override {
    // Recorded before answering, so a request counts even when no answer was queued; the result is
    // then false.
    contrasenasPedidas.append(tipo);
    return contrasenasValidas.isEmpty() ? false : contrasenasValidas.takeFirst();
  }

  void CrearFormulario(int f, const QString& n, int a) override {
    abiertas.append(f);
    llamadas.append(QStringLiteral("Crear %1|%2|%3").arg(f).arg(n).arg(a));
  }
  void EntrarFormulario(int f) override { llamadas.append(QStringLiteral("Entrar %1").arg(f)); }
  void AbrirEmpresa(const QString& bd) override { llamadas.append(QStringLiteral("Abrir ") + bd); }

  // Only stored: nothing in this class runs it, so a test that wants the closing action calls
  // alCerrar itself.
  void InstalarCierre(std::function<void()> c) override { alCerrar = std::move(c); }
  void EstiloSugerencias(const QString& fuente, int tamano, bool negrita, TColor fondo,
                         int pausa) override {
    // One text for the whole style, the colour as at least eight hexadecimal digits: "Sans", 9,
    // not bold, 0xFFFF and 500 give "Sans|9|0|0000ffff|500".
    sugerencias = QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(fuente)
                      .arg(tamano)
                      .arg(negrita ? 1 : 0)
                      .arg(fondo, 8, 16, QLatin1Char('0'))
                      .arg(pausa);
  }

  void VaciarPestanasProgramas() override { pestanas.clear(); }
  void AnadirPestanaPrograma(const QString& n, const QString& c) override { pestanas.append(n + '|' + c); }
  void MostrarRibbon(bool v) override { llamadas.append(QStringLiteral("Ribbon visible %1").arg(v ? 1 : 0)); }
  void MostrarBotones(bool v) override { llamadas.append(QStringLiteral("Botones visible %1").arg(v ? 1 : 0)); }
  void EstablecerMenu(TMenuAcceso* m) override { menu = m; }
  // Only sets the flag and returns, so the code after the call still runs in the test.
  void TerminarAplicacion() override { terminada = true; }

  QString titulo;
  QList<int> abiertas;
  QList<int> rehusanCerrar;
  QStringList pestanas;
  TMenuAcceso* menu = nullptr;
  bool terminada = false;
  // The splash, title, tab and closing calls are not in this log; they have fields of their own.
  QStringList llamadas;
  TListasRibbon listas;
  bool splashVisible = false;
  QStringList etiquetas;
  QList<int> barraPosiciones;
  int repintados = 0;
  QString imagenSplash;
  QStringList basesElegidas;
  QList<bool> contrasenasValidas;
  QList<int> contrasenasPedidas;
  std::function<void()> alCerrar;
  QString sugerencias;
};

// Each query returns its field as it stands at that moment, so a test can change the system
// between two calls.
class TSistemaGuionado final : public TInformacionSistema {
 public:
  int AnchuraPantalla() const override { return anchura; }
  int AlturaPantalla() const override { return altura; }
  bool EsTerminalServer() const override { return terminalServer; }
  QString VersionSistema() const override { return version; }
  QStringList Impresoras() const override { return impresoras; }

  int anchura = 1920;
  int altura = 1080;
  bool terminalServer = false;
  QString version = QStringLiteral("Linux");
  QStringList impresoras;
};
