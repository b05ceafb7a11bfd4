#!/usr/bin/env python3
"""Writes the layouts of the site panels (upgrades and staff, construction, the two busy panels,
research overview and trees, the vault) to assets/UI/<Panel>.json, and the templates of their
pooled rows to assets/Prefabs/<PoolName>.json. Laid out for the 750 x 1334 reference.

Usage: gen_site_panels.py [--assets DIR] | --verify   (verify: compare byte for byte)
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layout import (BLUE, BROWN, DARK, GREEN, GREY, RED, WHITE, amount, bar, button,  # noqa
                    close_button, dumps, hand, img, label, loc, mask, node, panel, picture, rt,
                    stretch, text, txt)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

TAB_ON = "#0C4CB6"   # the chosen tab's label, (12, 76, 182)
TAB_OFF = "#B8DEFF"  # the other tab's label, (184, 222, 255)
SKILL = "#364FCB"    # a skill's description, (54, 79, 203)
LOCKED = "#6B6B6B"   # a locked skill's description, (107, 107, 107)


def header(name, title_key, pos, w=710, h=96, icon=None):
    """A panel's title bar: optional icon, a title and the close button."""
    kids = []
    if icon:
        kids.append(picture("Icon", (-w / 2 + 60, 0), 84, 84, icon))
    title_x = -w / 2 + 130 if icon else 0
    align = "left" if icon else None
    title = (label("Title", (title_x + 200 if icon else 0, 0), 400, 60, title_key, 40, WHITE,
                   align) if title_key else
             text("Title", (title_x + 200 if icon else 0, 0), 400, 60, "", 40, WHITE, align))
    kids.append(title)
    kids.append(close_button((w / 2 - 50, 0)))
    return node(name, pos, [rt(w, h), img("Img_panel_header")], kids)


def wallet(pos):
    """The research panels' header: wallet, both slots and the income."""
    return node("Wallet", pos, [rt(670, 150), img("Img_panel_box")], [
        node("Money", (-165, 38), [rt(300, 60), img("Img_bar_bg")], [
            picture("Icon", (-128, 0), 54, 54, "Icon_money"),
            text("Num", (-10, 8), 170, 36, "0", 28, WHITE),
            bar("Bar", (-10, -17), 170, 14, amount=0),
            button("Add", (128, 0), 48, 48, "Img_add")]),
        node("Diamond", (165, 38), [rt(300, 60), img("Img_bar_bg")], [
            picture("Icon", (-128, 0), 50, 50, "Icon_diamond"),
            text("Num", (-10, 0), 170, 44, "0", 28, WHITE),
            button("Add", (128, 0), 48, 48, "Img_add")]),
        # Each figure's name above its number, so a long name has the column's width.
        node("Build", (-220, -38), [rt(210, 74)], [
            label("Label", (0, 18), 200, 42, "建造", 22, GREY),
            text("Num", (0, -16), 200, 40, "1 / 1", 26, DARK)]),
        node("Study", (0, -38), [rt(210, 74)], [
            label("Label", (0, 18), 200, 42, "研究", 22, GREY),
            text("Num", (0, -16), 200, 40, "1 / 1", 26, DARK)]),
        node("Earn", (220, -38), [rt(210, 74)], [
            label("Label", (0, 18), 200, 42, "收益", 22, GREY),
            text("Num", (0, -16), 200, 40, "0/min", 26, GREEN)]),
    ])


def pinned(n, edge, offset):
    """The node held at its parent's top (edge 1) or bottom (edge 0), offset units from it."""
    r = n["components"][0]
    r["anchorMin"] = [0.5, edge]
    r["anchorMax"] = [0.5, edge]
    n["position"] = [n.get("position", [0, 0, 0])[0], offset, 0]
    return n


def spanning(n, top, bottom):
    """The node stretched between top units below its parent's top and bottom units above its
    bottom, so a panel shorter than its layout (a landscape window) keeps every part on it."""
    r = n["components"][0]
    r["anchorMin"] = [0.5, 0]
    r["anchorMax"] = [0.5, 1]
    r["size"] = [r["size"][0], -(top + bottom)]
    n["position"] = [n.get("position", [0, 0, 0])[0], (bottom - top) / 2, 0]
    return n


# A tall pop-up is as tall as the interface less this margin (its layout's 1240 units on the
# reference canvas), and shorter on a landscape window.
TALL_MARGIN = 94


def tall_bg(width, children):
    return node("Bg", None, [rt(width, -TALL_MARGIN, [0.5, 0], [0.5, 1]),
                             img("Img_panel_bg", ray=True)], children)


def scroll(name, pos, w, h, content, padding_left=10, spacing=10, background="Img_panel_list",
           extra_content=(), children=()):
    """A vertical list: the content lays its rows out from the top and grows to fit them."""
    return node(name, pos, [rt(w, h), img(background, ray=True),
                            {"type": "ScrollRect", "vertical": True, "content": content}], [
        node(content, None, [rt(0, 0, [0, 1], [1, 1], [0.5, 1]),
                             {"type": "VerticalLayoutGroup", "spacing": spacing,
                              "paddingLeft": padding_left, "paddingTop": 10,
                              "fitContent": True}] + list(extra_content), children)])


def price_button(name, pos, w, h, sprite, caption_key, icon, active=True):
    """A button with a caption above and an icon with a number (Num) below."""
    return button(name, pos, w, h, sprite, [
        label("Label", (0, h / 4 - 2), w - 20, h / 2 - 6, caption_key, 26, WHITE),
        amount("Price", (0, -h / 4 + 2), 170, h / 2 - 10, icon, 28)], active)


def caption_button(name, pos, w, h, sprite, key, size=30, active=True):
    return button(name, pos, w, h, sprite, [label("Label", None, w - 16, h - 10, key, size, WHITE)],
                  active)


# ---- site upgrades and staff ----------------------------------------------------------------

def figure(name, pos, icon, key):
    return node(name, pos, [rt(220, 86)], [
        picture("Icon", (-80, 0), 54, 54, icon),
        label("Label", (32, 18), 164, 32, key, 22, GREY, "left"),
        text("Num", (32, -16), 164, 40, "0", 30, DARK, "left")])


def reward(name, pos, icon):
    """A level reward on the progress bar: its icon above the bar, its amount below."""
    return node(name, pos, [rt(90, 130)], [
        picture("Icon", (0, 40), 54, 54, icon),
        text("Num", (0, -38), 120, 30, "0", 22, DARK),
        picture("Taken", (0, 40), 50, 50, "Img_mark_done", active=False)])


def upgrade_area():
    return node("UpgradeBg", (0, -45), [rt(750, 690)], [
        node("Figures", (0, 290), [rt(710, 96), img("Img_panel_box")], [
            figure("Speed", (-235, 0), "Icon_time_blue", "效率"),
            figure("Crew", (0, 0), "icon_item_wood_collect_worker", "人员"),
            figure("Income", (235, 0), "Icon_money", "收益")]),
        node("Levels", (0, 205), [rt(400, 70)], [
            text("Lv", (-70, 0), 120, 70, "Ⅰ", 54, BLUE),
            node("LvNext", (70, 0), [rt(120, 70), txt("Ⅱ", 54, GREEN)], [
                picture("Chevron", (-70, 0), 36, 36, "Img_mark_next")])]),
        # What the level's items lead to: the progress with its three rewards while items are
        # left, else the level upgrade (start, research needed, running) or the top level.
        node("ProgressBox", (0, 110), [rt(710, 130)], [
            bar("ProgressBar", (-20, 0), 600, 30),
            reward("Reward1", (-120, 0), "Reward_money"),
            reward("Reward2", (80, 0), "Reward_money"),
            reward("Reward3", (280, 0), "Reward_diamond")]),
        node("UpgradeBox", (0, 110), [rt(710, 120)], [
            picture("Arrow", (-310, 0), 70, 70, "Img_up_arrow", active=False),
            amount("FeeLine", (-100, 0), 260, 54, "Icon_money", 34, DARK, active=False),
            caption_button("Button_upgradeB", (210, 0), 240, 96, "Img_btn_green", "升级",
                           active=False),
            node("ResearchBox", (-100, 0), [rt(340, 100)], [
                label("Label", (0, 26), 340, 36, "需要研究", 26, RED),
                text("Tip", (0, -16), 340, 56, "", 22, DARK, wrap=True)], active=False),
            caption_button("Button_UNLOCK", (210, 0), 240, 96, "Img_btn_blue", "前往研究", 26,
                           active=False),
            node("WaitBox", (-100, 0), [rt(340, 100)], [
                label("Label", (0, 30), 300, 34, "升级中", 26, BLUE),
                bar("WaitBar", (0, -4), 320, 26),
                text("Time", (0, -34), 300, 30, "", 22, DARK)], active=False),
            price_button("Button_finish", (210, 0), 240, 96, "Img_btn_yellow", "立即完成",
                         "Icon_diamond", active=False)]),
        node("MaxBox", (0, 110), [rt(710, 120), img("Img_panel_box")], [
            label("Label", (0, 30), 600, 40, "已满级", 32, GREEN),
            text("Des", (0, -20), 660, 60, "", 22, DARK, wrap=True)], active=False),
        scroll("List", (0, -160), 710, 440, "Content"),
    ])


def skill_row(name, pos):
    return node(name, pos, [rt(690, 116), img("Img_panel_row")], [
        picture("Icon", (-280, 0), 86, 86, "icon_skill_revenue"),
        text("Des", (-70, 24), 320, 40, "", 28, SKILL, "left"),
        text("Value", (-120, -22), 220, 40, "0%", 30, DARK, "left"),
        node("Next", (30, -22), [rt(160, 40)], [
            picture("Arrow", (-50, 0), 30, 30, "Img_mark_next"),
            text("Num", (30, 0), 110, 40, "0%", 30, GREEN, "left")]),
        node("MaxBox", (240, 0), [rt(170, 60), img("Img_tag_green")], [
            label("Label", None, 160, 50, "已满级", 24, WHITE)], active=False),
        node("LockBox", (240, 0), [rt(170, 60), img("Img_tag_grey")], [
            picture("Icon", (-50, 0), 40, 40, "Icon_lock"),
            text("Text", (20, 0), 100, 50, "lv.1", 26, WHITE)], active=False)])


def staff_area():
    return node("StaffBg", (0, -45), [rt(750, 690)], [
        node("Card", (0, 185), [rt(710, 300), img("Img_panel_box")], [
            picture("Icon", (-225, 20), 200, 200, "icon_staff_wood_collect"),
            text("Lv", (-225, -110), 200, 44, "Lv.0", 32, BLUE),
            text("Name", (100, 95), 420, 50, "", 36, DARK, "left"),
            text("Des", (100, 20), 420, 90, "", 24, GREY, "left", wrap=True),
            price_button("StaffBtn", (100, -85), 300, 100, "Img_btn_yellow", "升级",
                         "Icon_diamond"),
            label("StaffMax", (100, -85), 300, 60, "已满级", 32, GREEN, active=False)]),
        skill_row("Skill0", (0, -50)),
        skill_row("Skill1", (0, -176)),
        skill_row("Skill2", (0, -302)),
    ])


def building_upgrade_ui():
    tab = lambda name, x, key: node(name, (x, 0), [  # noqa: E731
        rt(345, 70), img("Img_tab_off", ray=True),
        {"type": "Toggle", "graphic": "On", "group": "Tabs"}], [
        picture("On", None, 345, 70, "Img_tab_on"),
        node("Label", None, [rt(320, 60), txt(key, 32, TAB_OFF), loc(key)])])
    return panel("BuildingUpgradeUI", [
        mask("#00000030"),
        node("Bg", None, [rt(750, 960, [0.5, 0], [0.5, 0], [0.5, 0]), img("Img_panel_bg",
                                                                           ray=True)], [
            node("Header", (0, 422), [rt(710, 100), img("Img_panel_header")], [
                picture("Icon", (-300, 0), 86, 86, "icon_site_wood_collect"),
                text("Name", (-20, 14), 460, 50, "", 36, WHITE, "left"),
                text("Rank", (-20, -26), 460, 32, "Rank1", 24, "#FFE9B0", "left"),
                close_button((305, 0))]),
            node("Tabs", (0, 335), [rt(710, 70), {"type": "ToggleGroup"}], [
                tab("Toggle_Upgrade", -178, "升级"),
                tab("Toggle_Staff", 178, "员工")]),
            upgrade_area(),
            staff_area(),
        ]),
    ])


def upgrade_item_row():
    # Tall enough for a two-line name's line, a description of three lines and the bar's line
    # at the larger text sizes.
    return node("UpgradeItemBg", None, [rt(690, 230), img("Img_panel_row"),
                                        {"type": "BuildingItem"}], [
        picture("Icon", (-282, 22), 100, 100, "icon_item_wood_collect_price"),
        text("TotalLv", (-282, -80), 110, 42, "Lv.0", 22, BLUE),
        text("Name", (-45, 89), 350, 44, "", 26, DARK, "left"),
        text("Des", (-45, 7), 350, 3 * WRAPPED_LINE + 4, "", 22, GREY, "left", wrap=True),
        bar("Bar", (-90, -80), 260, 20),
        text("LvText", (95, -80), 100, 42, "0/0", 24, DARK, "left"),
        node("Button_buy", (240, 0), [rt(180, 86), img("Img_btn_green", ray=True),
                                      {"type": "Button"}], [
            amount("Price", (0, 0), 150, 44, "Icon_money", 28)]),
        node("Finish", (240, 0), [rt(170, 60), img("Img_tag_green")], [
            label("Label", None, 160, 50, "已满级", 24, WHITE)], active=False),
        # The task's pointing hand touches the button's top right corner and hangs beside the
        # price, which stays readable.
        hand("Finger", (295, 40), 0.5, active=False),
    ])


# ---- construction and the busy panels --------------------------------------------------------

def build_ui():
    return panel("BuildUI", [
        mask(),
        node("Bg", None, [rt(660, 980), img("Img_panel_bg", ray=True)], [
            node("Header", (0, 430), [rt(620, 96), img("Img_panel_header")], [
                text("Title", (0, 0), 480, 60, "", 40, WHITE),
                close_button((260, 0))]),
            picture("Picture", (0, 215), 580, 300, "preview_big_wood_collect"),
            picture("Icon", (-235, 110), 100, 100, "icon_site_wood_collect"),
            text("Des", (0, 0), 580, 100, "", 26, DARK, wrap=True),
            bar("Progress", (0, -100), 560, 34),
            node("TimeBox", (0, -150), [rt(400, 44)], [
                picture("Icon", (-50, 0), 36, 36, "Icon_time_blue"),
                text("Time", (58, 0), 150, 44, "", 28, DARK, "left")]),
            node("ResearchBox", (0, -235), [rt(580, 80), img("Img_panel_box")], [
                text("Tip", (0, 0), 560, 70, "", 24, RED, wrap=True)], active=False),
            price_button("Button_unlock", (0, -370), 380, 120, "Img_btn_green", "建造",
                         "Icon_money", active=False),
            price_button("Button_Diamond", (0, -370), 380, 120, "Img_btn_yellow", "立即完成",
                         "Icon_diamond", active=False),
            caption_button("Button_red", (0, -370), 380, 110, "Img_btn_red", "前往研究",
                           active=False),
        ]),
    ])


def busy_ui(name, title_key):
    return panel(name, [
        mask(),
        node("Bg", None, [rt(620, 620), img("Img_panel_bg", ray=True)], [
            node("Header", (0, 250), [rt(580, 90), img("Img_panel_header")], [
                label("Title", (0, 0), 460, 56, title_key, 34, WHITE),
                close_button((245, 0))]),
            picture("Icon", (0, 110), 150, 150, "icon_site_wood_collect"),
            text("Name", (0, 5), 560, 50, "", 32, DARK),
            text("State", (0, -40), 560, 36, "", 24, GREY),
            node("TimeBox", (0, -90), [rt(400, 44)], [
                picture("Icon", (-60, 0), 36, 36, "Icon_time_blue"),
                text("Time", (58, 0), 170, 44, "", 30, DARK, "left")]),
            price_button("Button_Finish", (0, -205), 360, 110, "Img_btn_yellow", "立即完成",
                         "Icon_diamond"),
        ]),
    ])


# ---- research -------------------------------------------------------------------------------

def study_ui():
    return panel("StudyUI", [
        mask(),
        tall_bg(710, [
            pinned(header("Header", "研究", None, 670), 1, -53),
            pinned(wallet(None), 1, -195),
            spanning(scroll("List", None, 670, 900, "Content", padding_left=0, spacing=12,
                   children=[
                       node("UnlockedList", None, [
                           rt(670, 0), {"type": "VerticalLayoutGroup", "spacing": 12,
                                        "paddingLeft": 10, "fitContent": True}]),
                       label("LockedTitle", None, 670, 50, "未建成的建筑", 28, GREY),
                       node("LockedList", None, [
                           rt(670, 0), {"type": "VerticalLayoutGroup", "spacing": 12,
                                        "paddingLeft": 10, "fitContent": True}])]), 270, 70),
        ]),
    ])


# A wrapped line of the smallest text at 125 %, in units.
WRAPPED_LINE = 38


def site_row_common(name, component, height=260, des_lines=2):
    """A site's row: its picture, name and a description of des_lines lines, each line tall
    enough for the larger text sizes (the rows sit in a list that grows with them)."""
    top = height / 2 - 28
    des_h = des_lines * WRAPPED_LINE + 4
    return [rt(650, height), img("Img_panel_row"), {"type": component}], [
        picture("Icon", (-245, 0), 140, 140, "preview_small_wood_collect"),
        text("Name", (-10, top), 310, 44, "", 30, DARK, "left"),
        text("Des", (-10, top - 24 - des_h / 2), 310, des_h, "", 22, GREY, "left",
             wrap=True)]


def unlocked_item_row():
    comps, kids = site_row_common("UnlockedItem", "UnlockedItem")
    return node("UnlockedItem", None, comps, kids + [
        text("ItemName", (-10, -34), 310, 42, "", 22, BLUE, "left", active=False),
        bar("Bar", (-60, -90), 210, 24),
        text("Count", (120, -90), 130, 42, "0/0", 24, DARK, "left"),
        caption_button("Button_study", (235, 0), 150, 84, "Img_btn_blue", "研究", 28)])


def locked_item_row():
    comps, kids = site_row_common("LockedItem", "LockedItem")
    return node("LockedItem", None, comps, kids + [
        text("Tip", (-10, -66), 310, 3 * WRAPPED_LINE + 4, "", 22, RED, "left", wrap=True),
        amount("Price", (235, 48), 150, 40, "Icon_money", 26, DARK),
        node("BtnBg", (235, -22), [rt(160, 92), img("Img_btn_slot")], [
            caption_button("buildBtn", None, 150, 84, "Img_btn_green", "建造", 28,
                           active=False),
            node("Btn_hui", None, [rt(150, 84), img("Img_btn_grey", ray=True),
                                   {"type": "Button"}], [
                label("Label", None, 134, 74, "建造", 28, WHITE)], active=False)],
             active=False)])


def unlocked_item_build_row():
    # The site's own description is a sentence: three lines.
    comps, kids = site_row_common("UnlockedItem_build", "UnlockItemBuild", 300, 3)
    return node("UnlockedItem_build", None, comps, kids + [
        label("State", (-10, -52), 310, 42, "建造中", 22, BLUE, "left"),
        bar("Bar", (-60, -104), 210, 24),
        text("Time", (120, -104), 130, 42, "", 22, DARK, "left"),
        price_button("Button_finish", (235, 0), 160, 96, "Img_btn_yellow", "立即完成",
                     "Icon_diamond")])


def study_item_ui():
    info = node("Info", (0, -420), [rt(670, 340), img("Img_panel_box")], [
        picture("Icon", (-245, 70), 130, 130, "icon_research_wood_collect_0"),
        text("Title", (70, 125), 440, 44, "", 32, DARK, "left"),
        text("Des", (70, 60), 440, 80, "", 24, GREY, "left", wrap=True),
        node("TimeBox", (-245, -50), [rt(180, 40)], [
            picture("Icon", (-70, 0), 34, 34, "Icon_time_blue"),
            text("Text", (20, 0), 140, 40, "", 26, DARK, "left")], active=False),
        node("HintBox", (70, -20), [rt(440, 44), img("Img_tag_grey")], [
            text("Text", None, 420, 40, "", 22, WHITE)], active=False),
        price_button("Button_unlock", (70, -110), 320, 110, "Img_btn_green", "研究",
                     "Icon_money", active=False),
        price_button("Button_finish", (70, -110), 320, 110, "Img_btn_yellow", "立即完成",
                     "Icon_diamond", active=False),
        caption_button("Button_moveto", (70, -110), 320, 100, "Img_btn_blue", "前往",
                       active=False),
        node("Finished", (70, -110), [rt(260, 80), img("Img_tag_green")], [
            label("Label", None, 240, 70, "已完成", 30, WHITE)], active=False)], active=False)
    return panel("StudyItemUI", [
        mask(),
        tall_bg(710, [
            pinned(header("Header", None, None, 670), 1, -53),
            pinned(wallet(None), 1, -195),
            spanning(scroll("Tree", None, 670, 600, "ToggleList", padding_left=0, spacing=0,
                            extra_content=[{"type": "ToggleGroup", "allowSwitchOff": True}]),
                     276, 384),
            pinned(info, 0, 200),
        ]),
    ])


SLOT_X = (-150, 150)  # the grid row's slots: a node's Column picks one by index
ROW_HEIGHT = 196


def item_row():
    return node("ItemRow", None, [rt(670, ROW_HEIGHT), {"type": "PoolObj"}], [
        node("Slot%d" % i, (x, 0), [rt(10, 10)]) for i, x in enumerate(SLOT_X)])


def study_item_node():
    gap = SLOT_X[1] - SLOT_X[0]
    top = 85  # the node's top edge
    reach = ROW_HEIGHT - 2 * top  # up to the bottom edge of the node above
    line = "Img_tree_line"
    return node("Studyitem", None, [rt(170, 170), {"type": "Toggle", "graphic": "Selected"},
                                    {"type": "StudyItem"}], [
        # Tree1 joins the node straight above; Tree3 the node above and one slot to the left.
        picture("Tree1", (0, top + reach / 2), 10, reach, line, active=False),
        node("Tree3", None, [rt(10, 10)], [
            picture("Up", (0, top + reach / 4), 10, reach / 2, line),
            picture("Across", (-gap / 2, top + reach / 2), gap + 10, 10, line),
            picture("Down", (-gap, top + reach * 3 / 4), 10, reach / 2, line)], active=False),
        picture("Selected", None, 184, 184, "Img_node_sel", active=False),
        node("Bg", None, [rt(164, 164), img("Img_node_bg", ray=True)]),
        picture("Icon", (0, 34), 84, 84, "icon_research_wood_collect_0"),
        picture("Blue", None, 164, 164, "Img_node_open", active=False),
        picture("Green", (56, 56), 46, 46, "Img_mark_done", active=False),
        picture("Lock", (56, 56), 42, 42, "Icon_lock", active=False),
        picture("TimeIcon_blue", (-55, -28), 26, 26, "Icon_time_blue", active=False),
        picture("TimeIcon_grey", (-55, -28), 26, 26, "Icon_time_grey", active=False),
        text("Time", (20, -28), 120, 28, "", 21, DARK, "left", active=False),
        amount("Price", (0, -58), 136, 28, "Icon_money", 21, DARK, active=False),
    ])


# ---- the vault --------------------------------------------------------------------------------

def vault_ui():
    return panel("VaultUI", [
        mask("#00000030"),
        node("Bg", None, [rt(750, 840, [0.5, 0], [0.5, 0], [0.5, 0]), img("Img_panel_bg",
                                                                           ray=True)], [
            node("Header", (0, 365), [rt(710, 96), img("Img_panel_header")], [
                picture("Icon", (-300, 0), 84, 84, "icon_site_vault"),
                label("Title", (-20, 0), 460, 56, "金库", 38, WHITE, "left"),
                close_button((305, 0))]),
            picture("Picture", (0, 200), 320, 210, "preview_big_vault"),
            node("LvBox", (0, 20), [rt(700, 130)], [
                node("Now", (-190, 0), [rt(260, 130), img("Img_panel_box")], [
                    label("Label", (0, 44), 240, 32, "当前上限", 22, GREY),
                    text("Lv", (0, 6), 120, 50, "Ⅰ", 44, BLUE),
                    amount("Limit", (0, -40), 200, 40, "Icon_money", 28, DARK)]),
                picture("Arrow", (0, 0), 60, 60, "Img_mark_next", active=False),
                node("NextBox", (190, 0), [rt(260, 130), img("Img_panel_box")], [
                    label("Label", (0, 44), 240, 32, "下一级", 22, GREY),
                    text("LvNext", (0, 6), 120, 50, "Ⅱ", 44, GREEN),
                    amount("Limit", (0, -40), 200, 40, "Icon_money", 28, GREEN)],
                     active=False)]),
            label("Des1", (0, -104), 660, 76, "升级金库可以提高钞票上限", 26, GREY,
                  wrap=True, active=False),
            label("Des2", (0, -104), 660, 76, "金库已升到最高等级", 26, GREY, wrap=True,
                  active=False),
            label("MaxText", (0, -160), 400, 50, "已满级", 34, GREEN, active=False),
            picture("Finished", (0, -240), 90, 90, "Img_mark_done", active=False),
            node("ResearchBox", (0, -172), [rt(600, 56), img("Img_tag_grey")], [
                text("Tip", None, 580, 50, "", 24, WHITE)], active=False),
            # The lower list: (3, -248) normally, (3, -284) below the research box.
            node("List", (3, -248), [rt(700, 130)], [
                price_button("Button_upgrade", (0, 0), 380, 116, "Img_btn_green", "升级",
                             "Icon_money", active=False),
                price_button("Button_hui", (0, 0), 380, 116, "Img_btn_grey", "升级",
                             "Icon_money", active=False),
                caption_button("Button_unloclk", (0, 0), 380, 104, "Img_btn_blue", "前往研究",
                               active=False),
                node("WaitBox", (-150, 0), [rt(360, 100)], [
                    label("Label", (0, 32), 300, 34, "升级中", 26, BLUE),
                    bar("WaitBar", (0, -2), 340, 26),
                    text("Time", (0, -34), 300, 30, "", 24, DARK)], active=False),
                price_button("Button_finish", (190, 0), 280, 110, "Img_btn_yellow", "立即完成",
                             "Icon_diamond", active=False)]),
        ]),
    ])


PANELS = {
    "BuildingUpgradeUI": building_upgrade_ui,
    "BuildUI": build_ui,
    "BuildBusy": lambda: busy_ui("BuildBusy", "施工队正忙"),
    "StudyUI": study_ui,
    "StudyItemUI": study_item_ui,
    "StudyBusy": lambda: busy_ui("StudyBusy", "研究员正忙"),
    "VaultUI": vault_ui,
}

PREFABS = {
    "UpgradeItemBg": upgrade_item_row,
    "UnlockedItem": unlocked_item_row,
    "LockedItem": locked_item_row,
    "UnlockedItem_build": unlocked_item_build_row,
    "ItemRow": item_row,
    "Studyitem": study_item_node,
}


def outputs(assets):
    for name, make in PANELS.items():
        yield os.path.join(assets, "UI", name + ".json"), make()
    for name, make in PREFABS.items():
        yield os.path.join(assets, "Prefabs", name + ".json"), make()


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--verify", action="store_true")
    args = ap.parse_args(argv)
    bad, count = [], 0
    for path, tree in outputs(args.assets):
        count += 1
        content = dumps(tree)
        if args.verify:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() != content:
                        bad.append(os.path.relpath(path, args.assets))
            except OSError:
                bad.append(os.path.relpath(path, args.assets))
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
    if args.verify:
        if bad:
            print("FAIL differ from a fresh generation (run tools/ui/gen_site_panels.py): " +
                  ", ".join(bad))
            return 1
        print("ok: %d site panel layouts and row templates match their generator" % count)
        return 0
    print("wrote %d layouts and row templates" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
