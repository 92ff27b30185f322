"""The cooperatives' statements of recognised income and expense and of
changes in equity of the 2015 abbreviated and PYME forms, in their packs
CUENTAS2015ABREVIADO (install/ZIDUDU/CUENTAS/2015/ABREVIADOCOOPERATIVA/) and
CUENTAS2015PYMECOOP (.../PYMECOOPERATIVA/): the on-screen page and the
template of the abbreviated statement of recognised income and expense,
and the template of each statement of changes in equity, drawn after the
published models. Called by scripts/definiciones-cuentas, whose drawing
helpers it uses (base), after the packs' other files; it adds its own lines
to each folder's SOURCES."""

import json
import os

import cuentas_normal_cooperativa as normal

FUENTE = ("%s: drawn by this program (scripts/definiciones-cuentas and scripts/cuentas_estados_cooperativas.py) "
          "after the published %s models of the annual accounts of cooperatives (Orden EHA/3360/2010, normas sobre "
          "los aspectos contables de las sociedades cooperativas, over the Plan General de Contabilidad, Real "
          "Decreto 1514/2007, third part, and the Plan General de Contabilidad de Pequeñas y Medianas Empresas, "
          "Real Decreto 1515/2007): the statement of changes in equity, its first part (the statement of "
          "recognised income and expense) and its second (the total statement), captions in the published "
          "order; frames, positions and page splits are our own. No page picture is shipped: a picture of the "
          "name the screen or the template gives, placed beside the definition, is drawn under the page.")

# The abbreviated statement of recognised income and expense: line (None
# for a heading), caption, level and bold; the screen's top of each line.
INGRESOS_GASTOS = [
    (1, "A) Resultado de la cuenta de pérdidas y ganancias", 0, True),
    (None, "Ingresos y gastos imputados directamente al patrimonio neto", 0, True),
    (2, "I. Por valoración de instrumentos financieros", 1, False),
    (3, "II. Por coberturas de flujos de efectivo", 1, False),
    (4, "III. Subvenciones, donaciones y legados recibidos", 1, False),
    (5, "IV. Por ganancias y pérdidas actuariales y otros ajustes", 1, False),
    (6, "V. Efecto impositivo", 1, False),
    (7, "B) Total ingresos y gastos imputados directamente en el patrimonio neto (I+II+III+IV+V)", 0, True),
    (None, "Transferencias a la cuenta de pérdidas y ganancias", 0, True),
    (8, "VI. Por valoración de instrumentos financieros", 1, False),
    (9, "VII. Por coberturas de flujos de efectivo", 1, False),
    (10, "VIII. Subvenciones, donaciones y legados recibidos", 1, False),
    (11, "IX. Efecto impositivo", 1, False),
    (12, "C) Total transferencias a la cuenta de pérdidas y ganancias (VI+VII+VIII+IX)", 0, True),
    (13, "TOTAL DE INGRESOS Y GASTOS RECONOCIDOS (A+B+C)", 0, True),
]
INGRESOS_GASTOS_ARRIBA = {1: 56, 2: 102, 3: 124, 4: 146, 5: 169, 6: 191, 7: 214, 8: 268, 9: 291, 10: 314, 11: 336,
                          12: 371, 13: 394}


def pantalla_ingresos_gastos(base):
    filas = [("C%02d" % n, t, "", nivel, negrita, INGRESOS_GASTOS_ARRIBA[n])
             for n, t, nivel, negrita in INGRESOS_GASTOS if n]
    p = base.pantalla("PECPN_A_ABREVIADO", 750, "ESTADO ABREVIADO DE INGRESOS Y GASTOS RECONOCIDOS", filas, 34, 424,
                      546, 120, 667)
    for (_, texto, _, _), arriba in zip([l for l in INGRESOS_GASTOS if l[0] is None], (80, 246)):
        p.rotulo(base.mm(10), base.mm(arriba + 3), base.mm(400), base.mm(base.ALTO_CASILLA - 4), texto, 6, True)
    return p


def plantilla_ingresos_gastos(base):
    p = base.Pagina("Pagina1")
    base.cabecera(p, "ESTADO DE INGRESOS Y GASTOS RECONOCIDOS", "PNCA1")
    lineas = [("C%02d" % n if n else None, t, "", nivel, negrita) for n, t, nivel, negrita in INGRESOS_GASTOS]
    base.tabla(p, "", lineas, ("(1)", "(2)"), 7.0)
    base.notas(p, False, 1)
    return ("ECPN_A_ABREVIADO", [p])


# The total statements of changes in equity: each row with the year item
# its caption names, and the columns of each form.
def _filas_patrimonio(pyme):
    a = [(1, "A) SALDO, FINAL DEL EJERCICIO", "EtiAno1"), (2, "I. Ajustes por cambios de criterio", "EtiAno2"),
         (3, "II. Ajustes por errores", "EtiAno3"), (4, "B) SALDO AJUSTADO, INICIO DEL EJERCICIO", "EtiAno4")]
    if pyme:
        movimientos = [(0, "I. Resultado de la cuenta de pérdidas y ganancias"),
                       (1, "II. Ingresos y gastos reconocidos en patrimonio neto"),
                       (2, "III. Operaciones con socios"), (3, "1. Aumentos de capital"),
                       (4, "2. (-) Reducciones de capital"), (5, "3. Otras operaciones con socios"),
                       (6, "IV. Otras variaciones del patrimonio neto")]
    else:
        movimientos = [(0, "I. Total ingresos y gastos reconocidos"), (1, "II. Operaciones con socios"),
                       (2, "1. Aumentos de capital"), (3, "2. (-) Reducciones de capital"),
                       (4, "3. Otras operaciones con socios"), (5, "III. Otras variaciones del patrimonio neto")]
    n = len(movimientos)
    r = list(a) + [(5 + i, t, None) for i, t in movimientos]
    c = 5 + n
    r += [(c, "C) SALDO, FINAL DEL EJERCICIO", "EtiAno5"), (c + 1, "I. Ajustes por cambios de criterio", "EtiAno6"),
          (c + 2, "II. Ajustes por errores", "EtiAno7"), (c + 3, "D) SALDO AJUSTADO, INICIO DEL EJERCICIO", "EtiAno8")]
    r += [(c + 4 + i, t, None) for i, t in movimientos]
    r += [(c + 4 + n, "E) SALDO, FINAL DEL EJERCICIO", "EtiAno9")]
    return r


def _columnas_patrimonio(pyme):
    r = ["Capital suscrito", "(Capital no exigido)", "Reservas", "Resultados de ejercicios anteriores",
         "Otras aportaciones de socios", "Resultado del ejercicio", "(Retorno cooperativo y remuneración a cuenta)",
         "Fondos capitalizados", "Otros instrumentos de patrimonio"]
    if not pyme:
        r.append("Ajustes por cambios de valor")
    return r + ["Subvenciones, donaciones y legados", "TOTAL"]


def escribir(base, ruta, nombre, pagina, fuente):
    """A definition file: a template (pagina None: informe) or an on-screen
    page."""
    fichero = os.path.join(ruta, nombre + ".JSON")
    with open(fichero, "w", encoding="utf-8") as f:
        if isinstance(pagina, tuple):
            f.write('{"fuente":%s,\n"informes":[' % json.dumps(fuente, ensure_ascii=False))
            f.write(",\n".join(base.bloques_informes([pagina])))
            f.write("]}\n")
        else:
            p = pagina.json()
            elementos = ",\n".join("   " + json.dumps(e, ensure_ascii=False, separators=(",", ":"))
                                    for e in p["elementos"])
            f.write('{"fuente":%s,\n"informes":[{"nombre":"%s","paginas":[\n' %
                    (json.dumps(fuente, ensure_ascii=False), nombre))
            f.write(' {"nombre":"%s","ancho":%s,"alto":%s,"fondo":"%s","elementos":[\n%s]}]}]}\n' %
                    (p["nombre"], p["ancho"], p["alto"], p["fondo"], elementos))
    json.load(open(fichero, encoding="utf-8"))


def anadir_fuentes(ruta, fuente, nombres):
    """This module's lines in the folder's SOURCES, after whatever the
    pack's other files wrote there."""
    fichero = os.path.join(ruta, "SOURCES")
    lineas = open(fichero, encoding="utf-8").read().splitlines() if os.path.exists(fichero) else []
    propias = [fuente, "Files: " + ", ".join(n + ".JSON" for n in nombres)]
    lineas = [l for l in lineas if l not in propias] + propias
    with open(fichero, "w", encoding="utf-8") as f:
        f.write("\n".join(lineas) + "\n")


def generar(base):
    ruta = os.path.join(base.CUENTAS, "2015", "ABREVIADOCOOPERATIVA")
    os.makedirs(ruta, exist_ok=True)
    fuente = FUENTE % ("CUENTAS2015ABREVIADO", "abbreviated")
    escribir(base, ruta, "PECPN_A_ABREVIADO", pantalla_ingresos_gastos(base), fuente)
    escribir(base, ruta, "ECPN_A_ABREVIADO", plantilla_ingresos_gastos(base), fuente)
    escribir(base, ruta, "ECPN_B_ABREVIADO",
             normal.plantilla_rejilla(base, "ECPN_B_ABREVIADO",
                                      "ESTADO TOTAL DE CAMBIOS EN EL PATRIMONIO NETO", "PNCA2",
                                      _filas_patrimonio(False), _columnas_patrimonio(False)), fuente)
    anadir_fuentes(ruta, fuente, ["PECPN_A_ABREVIADO", "ECPN_A_ABREVIADO", "ECPN_B_ABREVIADO"])
    ruta = os.path.join(base.CUENTAS, "2015", "PYMECOOPERATIVA")
    os.makedirs(ruta, exist_ok=True)
    fuente = FUENTE % ("CUENTAS2015PYMECOOP", "PYME")
    escribir(base, ruta, "ECPN_B_PYME",
             normal.plantilla_rejilla(base, "ECPN_B_PYME",
                                      "ESTADO TOTAL DE CAMBIOS EN EL PATRIMONIO NETO", "PNCP",
                                      _filas_patrimonio(True), _columnas_patrimonio(True)), fuente)
    anadir_fuentes(ruta, fuente, ["ECPN_B_PYME"])
